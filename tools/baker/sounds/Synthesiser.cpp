/*
 * Renders a score to two channels of samples. Notes are played one at a time as sums of decaying
 * sines and noise bands, then panned and added into a buffer longer than the score. Reverberation,
 * trimming and normalising follow in that order: the tail must still exist when it is folded into
 * a loop, and the peak must be measured after the last step that changes the balance of levels.
 * Noise is seeded from the notes' start times, which keeps the output repeatable.
 */
#include "baker/sounds/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace baker {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Time for the last releases and the reverberation to die away.
constexpr float kTailSeconds = 4;

size_t Samples(float seconds) { return size_t(std::lround(double(seconds) * kSampleRate)); }

/// The factor per sample that brings a value to 37% in `seconds`.
float Falloff(float seconds) { return std::exp(-1 / (seconds * kSampleRate)); }

float Ease(float t) {
  t = std::clamp(t, 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

/// White noise through a state-variable band-pass filter whose centre may move.
class NoiseBand {
 public:
  explicit NoiseBand(unsigned seed) : random_(seed + 1) {}

  /// `turns` is the centre frequency in cycles per sample.
  float Next(float turns, float width) {
    const float white = 2.f * random_() / float(random_.max()) - 1;
    const float gain = std::tan(kPi * turns);
    // Solves both integrators for this sample at once, which keeps the filter stable while the
    // centre moves. At the centre the gain is 1 / width, so a narrow band is louder there.
    const float high = (white - (width + gain) * band_ - low_) / (1 + gain * (gain + width));
    const float band = gain * high + band_;
    band_ = band + gain * high;
    low_ += 2 * gain * band;
    return band;
  }

 private:
  std::minstd_rand random_;
  float band_ = 0;
  float low_ = 0;
};

std::vector<float> Play(const Instrument& instrument, const Note& note) {
  constexpr float kHighestTurns = 0.45f;
  constexpr float kInaudible = 1e-5f;
  std::vector<float> voice(Samples(note.length + instrument.release));
  const float glideFalloff = Falloff(instrument.glideTime);
  for (const Partial& partial : instrument.partials) {
    const float pitchTurns = note.hertz * partial.ratio / kSampleRate;
    const float falloff = Falloff(partial.decay);
    NoiseBand noise(Samples(note.start));
    float level = partial.level;
    float octavesOff = instrument.glide / 12;
    float phase = 0;
    for (float& sample : voice) {
      const float turns = pitchTurns * std::exp2(octavesOff);
      // Ends the partial for the rest of the note, so one whose glide starts above the limit stays
      // silent even if it would come down.
      if (level < kInaudible || turns > kHighestTurns) break;
      sample += level *
                (partial.width > 0 ? noise.Next(turns, partial.width) : std::sin(2 * kPi * phase));
      phase += turns;
      phase -= std::floor(phase);
      level *= falloff;
      octavesOff *= glideFalloff;
    }
  }
  for (size_t i = 0; i < voice.size(); ++i) {
    const float time = float(i) / kSampleRate;
    // The second factor stays 1 until the note's length is over, then falls to 0: with a length of
    // .5 s and a release of .2 s, at .6 s it is Ease(.5) = .5.
    voice[i] *=
        Ease(time / instrument.attack) * Ease(1 - (time - note.length) / instrument.release);
  }
  return voice;
}

void Mix(const Track& track, Stereo& sound) {
  // Equal-power panning: the squares of the gains add up to the level's square. Pan 0 gives both
  // sides .707 of the level, and pan -1 gives it whole to the left.
  const float angle = (track.pan + 1) * kPi / 4;
  const std::array gains{track.level * std::cos(angle), track.level * std::sin(angle)};
  for (const Note& note : track.notes) {
    const std::vector<float> voice = Play(track.instrument, note);
    const size_t start = Samples(note.start);
    // ReadNotes keeps the starts within the score, and so inside the buffer; a later start would
    // make the subtraction wrap.
    const size_t count = std::min(voice.size(), sound[0].size() - start);
    for (size_t side = 0; side < sound.size(); ++side) {
      for (size_t i = 0; i < count; ++i) sound[side][start + i] += gains[side] * voice[i];
    }
  }
}

/// A small soft room: damped combs side by side, then all-pass filters to blur their echoes.
/// `spread` lengthens every delay, so that the two channels differ.
void Reverberate(std::vector<float>& channel, float amount, size_t spread) {
  constexpr std::array<size_t, 6> kCombs{1087, 1201, 1327, 1453, 1597, 1741};
  constexpr std::array<size_t, 3> kAllPasses{521, 337, 211};
  constexpr float kFeedback = 0.8f;
  constexpr float kBrightness = 0.6f;
  std::vector<float> wet(channel.size());
  for (const size_t delay : kCombs) {
    std::vector<float> line(delay + spread);
    float damped = 0;
    for (size_t i = 0; i < channel.size(); ++i) {
      float& held = line[i % line.size()];
      wet[i] += held / kCombs.size();
      // A low-pass inside the feedback loop, so that high tones die away sooner than low ones.
      damped += kBrightness * (held - damped);
      held = channel[i] + kFeedback * damped;
    }
  }
  for (const size_t delay : kAllPasses) {
    std::vector<float> line(delay + spread);
    for (size_t i = 0; i < wet.size(); ++i) {
      float& held = line[i % line.size()];
      const float out = held - wet[i] / 2;
      held = wet[i] + out / 2;
      wet[i] = out;
    }
  }
  for (size_t i = 0; i < channel.size(); ++i) channel[i] += amount * wet[i];
}

void Trim(std::vector<float>& channel, size_t length, bool loop) {
  if (loop) {
    // The modulo lets a tail wrap more than once: in a 1.5 s loop, sound at 5 s lands at .5 s.
    for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
  } else {
    const size_t fade = length / 4;
    // Works back from the last sample, which becomes 0; an 8 s score fades from 6 s on.
    for (size_t i = 0; i < fade; ++i) channel[length - 1 - i] *= Ease(float(i) / fade);
  }
  channel.resize(length);
}

void Normalise(Stereo& sound, float peakDb) {
  float peak = 0;
  for (const auto& channel : sound) {
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  if (peak == 0) return;
  // One gain for both channels keeps their balance; a peakDb of -6 brings the loudest sample to
  // about .5.
  const float gain = std::pow(10.f, peakDb / 20) / peak;
  for (auto& channel : sound) {
    for (float& sample : channel) sample *= gain;
  }
}

}  // namespace

Stereo Synthesise(const Score& score) {
  constexpr size_t kStereoSpread = 29;
  Stereo sound;
  sound.fill(std::vector<float>(Samples(score.seconds + kTailSeconds)));
  for (const Track& track : score.tracks) Mix(track, sound);
  for (size_t side = 0; side < sound.size(); ++side) {
    if (score.reverb > 0) Reverberate(sound[side], score.reverb, side * kStereoSpread);
    Trim(sound[side], Samples(score.seconds), score.loop);
  }
  Normalise(sound, score.peakDb);
  return sound;
}

}  // namespace baker
