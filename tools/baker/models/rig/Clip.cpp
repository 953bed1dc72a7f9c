/*
 * Reads stances and keyed clips from YAML and samples the clips into poses. LoadClips gathers the
 * named stances first, because keys refer to them; ReadClip then blends between keys and solves
 * each frame. The blending works on controls, not on bone rotations, so feet and hands are led to
 * their places anew in every frame.
 */
#include "baker/models/rig/Clip.h"

#include <algorithm>
#include <cmath>

#include "baker/common/Yaml.h"
#include "baker/models/rig/Stance.h"

namespace baker {
namespace {

constexpr float kBlinkSeconds = .11f;

using Stances = std::map<std::string, Stance>;

struct Key {
  float time;
  Stance stance;
};

// Starts from the rest stance, or from a copy of the one it is `like`, and overwrites the controls
// given. The names in the rest stance decide which controls are valid.
Stance ReadStance(const Yaml& yaml, const Stances& named) {
  Stance stance = RestStance();
  if (yaml.Has("like")) {
    const auto base = named.find(yaml["like"].As<std::string>());
    if (base == named.end()) yaml["like"].Refuse("no stance above has this name");
    stance = base->second;
  }
  for (const auto& [control, value] : yaml.Members()) {
    if (control == "like" || control == "at") continue;
    if (!stance.contains(control)) value.Refuse("unknown control \"" + control + "\"");
    stance[control] = value.IsList() ? value.As<vec3>() : vec3(value.As<float>(), 0, 0);
  }
  return stance;
}

/// The slope at a key that never overshoots: flat at turning points, holds and a clip's ends.
vec3 Slope(const std::vector<Key>& keys, int index, const std::string& control, bool loop) {
  const int last = static_cast<int>(keys.size()) - 1;
  if (!loop && (index == 0 || index == last)) return vec3(0);
  // The segment that starts at key `from`, wrapping round: with 4 keys `last` is 3, so -1 gives
  // the segment from 2 to 3, and 3 the one from 0 to 1. A loop's first and last key thus get the
  // same slope.
  const auto secant = [&](int from) {
    const Key& a = keys[(from + last) % last];
    const Key& b = keys[(from + last) % last + 1];
    return (b.stance.at(control) - a.stance.at(control)) / (b.time - a.time);
  };
  const vec3 in = secant(index - 1);
  const vec3 out = secant(index);
  vec3 slope(0);
  for (int i = 0; i < 3; ++i) {
    // Harmonic mean: slopes of 1 and 3 give 1.5. Opposite signs or a flat side leave 0.
    if (in[i] * out[i] > 0) slope[i] = 2 * in[i] * out[i] / (in[i] + out[i]);
  }
  return slope;
}

Stance StanceAt(const std::vector<Key>& keys, float time, bool loop) {
  int k = 0;
  while (k + 2 < static_cast<int>(keys.size()) && time > keys[k + 1].time) ++k;
  const float span = keys[k + 1].time - keys[k].time;
  // The last frame is rounded and may lie past the last key: a key at 1.02 s gives frame 31, at
  // 1.033 s.
  const float u = std::min(1.f, (time - keys[k].time) / span);
  Stance stance = keys[k].stance;
  for (auto& [control, value] : stance) {
    // Slopes are per second while `u` runs from 0 to 1, hence the factor `span`.
    value = Hermite(value, Slope(keys, k, control, loop) * span, keys[k + 1].stance.at(control),
                    Slope(keys, k + 1, control, loop) * span, u);
  }
  return stance;
}

Clip ReadClip(const std::string& name, const Yaml& yaml, const Stances& named) {
  yaml.AllowOnly({"loop", "blinks", "keys"});
  std::vector<Key> keys;
  for (const Yaml& key : yaml.Items("keys")) {
    const auto time = key["at"].As<float>();
    if (keys.empty() ? time != 0 : time <= keys.back().time) key.Refuse("times must rise from 0");
    keys.push_back({time, ReadStance(key, named)});
  }
  if (keys.size() < 2) yaml.Refuse("a clip needs two keys");
  std::vector<float> blinks;
  for (const Yaml& blink : yaml.Items("blinks")) blinks.push_back(blink.As<float>());

  Clip clip{name, yaml.Get("loop", false)};
  for (int frame = 0; frame <= std::lround(keys.back().time * Clip::kFrameRate); ++frame) {
    const float time = frame / Clip::kFrameRate;
    Stance stance = StanceAt(keys, time, clip.loop);
    // With frames 1/30 s apart, a blink at .5 s shuts the eyes in frames 14 to 16.
    const bool blinking = std::ranges::any_of(
        blinks, [&](float at) { return std::abs(time - at) < kBlinkSeconds / 2; });
    if (blinking) stance["shutL"] = stance["shutR"] = vec3(1);
    clip.frames.push_back(Solve(stance));
  }
  return clip;
}

}  // namespace

const Pose& Clip::At(float seconds) const {
  return frames[std::min<std::size_t>(std::lround(seconds * kFrameRate), frames.size() - 1)];
}

std::vector<Clip> LoadClips(const Path& clipsFile, const Path& stancesFile) {
  Stances named;
  for (const auto& [name, yaml] : Yaml::Load(stancesFile).Members()) {
    Stance stance = ReadStance(yaml, named);
    named[name] = std::move(stance);
  }
  std::vector<Clip> clips;
  for (const auto& [name, yaml] : Yaml::Load(clipsFile).Members()) {
    clips.push_back(ReadClip(name, yaml, named));
  }
  return clips;
}

}  // namespace baker
