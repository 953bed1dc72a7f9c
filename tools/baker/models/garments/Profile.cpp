/*
 * Smooth curves through keys: the constructor sorts the keys and fixes a slope at each, and At
 * blends the two keys around a coordinate with cubic Hermite weights.
 */
#include "baker/models/garments/Profile.h"

#include <algorithm>

namespace baker::garments {

Profile::Profile(std::vector<Key> keys) : keys_(std::move(keys)), slopes_(keys_.size(), vec3(0)) {
  std::ranges::sort(keys_, {}, &Key::at);
  if (keys_.size() < 2) return;
  const auto secant = [&](size_t i) {
    return (keys_[i + 1].values - keys_[i].values) / (keys_[i + 1].at - keys_[i].at);
  };
  for (size_t i = 0; i < keys_.size(); ++i) {
    const vec3 before = secant(i > 0 ? i - 1 : 0), after = secant(std::min(i, keys_.size() - 2));
    // The harmonic mean of the neighbouring secants stays near the flatter one: 1 and 3 give 1.5.
    // Where they differ in sign or one is zero, the slope stays 0, so a peak key remains the peak.
    for (int axis = 0; axis < 3; ++axis)
      if (before[axis] * after[axis] > 0)
        slopes_[i][axis] = 2 * before[axis] * after[axis] / (before[axis] + after[axis]);
  }
}

vec3 Profile::At(float coordinate) const {
  if (keys_.empty()) return vec3(0);
  if (coordinate <= Start()) return keys_.front().values;
  if (coordinate >= End()) return keys_.back().values;
  size_t i = 0;
  while (coordinate > keys_[i + 1].at) ++i;
  const float span = keys_[i + 1].at - keys_[i].at, t = (coordinate - keys_[i].at) / span,
              rest = 1 - t;
  return rest * rest * ((1 + 2 * t) * keys_[i].values + t * span * slopes_[i]) +
         t * t * ((1 + 2 * rest) * keys_[i + 1].values - rest * span * slopes_[i + 1]);
}

}  // namespace baker::garments
