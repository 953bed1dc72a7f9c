/*
 * Reads instruments and scores from YAML into plain structs, turning beats into seconds and pitch
 * names into hertz on the way. Instruments must be read first, as a score looks them up by name
 * and copies them into its tracks. Times that the synthesiser divides by, such as attack and
 * decay, are refused here unless they are above zero.
 */
#include "baker/sounds/Score.h"

#include <cmath>
#include <optional>
#include <sstream>

namespace baker {
namespace {

float Positive(const Yaml& map, const std::string& key, std::optional<float> fallback = {}) {
  const float value = fallback ? map.Get(key, *fallback) : map[key].As<float>();
  // Written as a negation so that NaN, for which value > 0 is false, is refused too.
  if (!(value > 0)) map.Refuse(key + " must be above zero");
  return value;
}

std::optional<float> Hertz(std::string_view pitch) {
  if (pitch.size() < 2 || pitch.size() > 3) return {};
  // A letter's index is its distance from C in semitones, with '?' in place of the black keys. F#3
  // gives 5 - 9 + 12 * (3 - 4) + 1 = -15, and 440 * 2^(-15/12) is about 185 Hz.
  const size_t letter = std::string_view("C?D?EF?G?A?B").find(pitch.front());
  const int octave = pitch.back() - '0';
  if (letter == pitch.npos || pitch.front() == '?' || octave < 0 || octave > 8) return {};
  int fromA4 = int(letter) - 9 + 12 * (octave - 4);
  if (pitch.size() == 3) {
    if (pitch[1] != '#' && pitch[1] != 'b') return {};
    fromA4 += pitch[1] == '#' ? 1 : -1;
  }
  return 440 * std::exp2(fromA4 / 12.f);
}

std::vector<Note> ReadNotes(const Yaml& track, float beatSeconds, float scoreSeconds) {
  const Yaml text = track["notes"];
  const float step = Positive(track, "step") * beatSeconds;
  std::vector<Note> notes;
  // Index of the latest step's first note, so that "-" lengthens a whole chord. After a rest it
  // equals notes.size(), and "-" prolongs the rest. It carries over between passes, so a "-" that
  // opens a repeat holds the last notes of the pass before.
  size_t firstHeld = 0;
  int steps = 0;
  for (int pass = track.Get("repeat", 1); pass > 0; --pass) {
    std::istringstream words(text.As<std::string>());
    for (std::string word; words >> word;) {
      if (word == "|") continue;
      // With a step of .5 s, "C4+E4 - . D4" gives two notes from 0 that last 1 s, and D4 at 1.5 s.
      const float start = steps++ * step;
      if (word == "-") {
        for (size_t i = firstHeld; i < notes.size(); ++i) notes[i].length += step;
        continue;
      }
      firstHeld = notes.size();
      if (word == ".") continue;
      std::istringstream chord(word);
      for (std::string pitch; std::getline(chord, pitch, '+');) {
        const std::optional<float> hertz = Hertz(pitch);
        if (!hertz) text.Refuse(pitch + " is not a pitch");
        notes.push_back({start, step, *hertz});
      }
    }
  }
  // Also catches a track of rests alone and a repeat below 1.
  if (notes.empty()) text.Refuse("the track has no notes");
  // Half a step of slack absorbs rounding: in a 4 s score with steps of .5 s, 8 steps give 3.75
  // and pass, while 9 give 4.25 and are refused.
  if ((steps - 0.5f) * step > scoreSeconds) text.Refuse("the notes run past the score's end");
  return notes;
}

}  // namespace

Instruments ReadInstruments(const Yaml& file) {
  Instruments instruments;
  for (const auto& [name, entry] : file.Members()) {
    entry.AllowOnly({"partials", "attack", "release", "glide", "glideTime"});
    Instrument& instrument = instruments[name];
    instrument.attack = Positive(entry, "attack");
    instrument.release = Positive(entry, "release");
    instrument.glide = entry.Get("glide", 0.f);
    instrument.glideTime = Positive(entry, "glideTime", 1);
    for (const Yaml& partial : entry["partials"].Items()) {
      partial.AllowOnly({"ratio", "level", "decay", "width"});
      instrument.partials.push_back({Positive(partial, "ratio"), Positive(partial, "level"),
                                     Positive(partial, "decay"), partial.Get("width", 0.f)});
    }
    if (instrument.partials.empty()) entry.Refuse(name + " has no partials");
  }
  return instruments;
}

Score ReadScore(const Yaml& file, const Instruments& instruments) {
  file.AllowOnly({"tempo", "beats", "loop", "reverb", "peak", "tracks"});
  const float beatSeconds = 60 / Positive(file, "tempo", 60);
  Score score;
  score.seconds = Positive(file, "beats") * beatSeconds;
  score.loop = file.Get("loop", false);
  score.reverb = file.Get("reverb", 0.f);
  score.peakDb = file["peak"].As<float>();
  if (score.peakDb > -1) file["peak"].Refuse("a peak above -1 dB clips once it is encoded");
  for (const Yaml& track : file["tracks"].Items()) {
    track.AllowOnly({"instrument", "step", "notes", "repeat", "level", "pan"});
    const auto instrument = instruments.find(track["instrument"].As<std::string>());
    if (instrument == instruments.end()) track["instrument"].Refuse("no such instrument");
    score.tracks.push_back({instrument->second, ReadNotes(track, beatSeconds, score.seconds),
                            Positive(track, "level", 1), track.Get("pan", 0.f)});
  }
  if (score.tracks.empty()) file.Refuse("the score has no tracks");
  return score;
}

}  // namespace baker
