/*
 * Samples a curve by finding the keys on either side of a time and blending their values.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

namespace engine {

Vec4 Curve::At(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  // This never divides by zero, as upper_bound makes next later than time. Between keys at 1 and
  // 3, time 1.5 gives 0.25.
  const float share = (time - last.time) / (next->time - last.time);
  return Interpolate(last.value, next->value, Eased(next->ease, share), isRotation);
}

Vec4 Interpolate(Vec4 from, Vec4 to, float share, bool isRotation) {
  if (!isRotation) return glm::mix(from, to, share);
  return PackRotation(glm::slerp(UnpackRotation(from), UnpackRotation(to), share));
}

}  // namespace engine
