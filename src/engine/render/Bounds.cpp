/*
 * Carries axis-aligned boxes through transforms and intersects them with rays; an empty box stays
 * empty and is not hit.
 */
#include "engine/render/Bounds.h"

#include <algorithm>

namespace engine {

Bounds Bounds::Transformed(const Mat4& transform) const {
  if (Empty()) return *this;
  const Vec3 centre = MultiplyPoint(transform, Centre());
  Vec3 reach(0);
  // Adds up the absolute half edges after the transform, so the result holds all eight corners.
  for (int axis = 0; axis < 3; ++axis)
    reach += glm::abs(Vec3(transform[axis])) * Size()[axis] / 2.f;
  return {centre - reach, centre + reach};
}

std::optional<float> Bounds::Entry(const Ray& ray) const {
  if (Empty()) return std::nullopt;
  float enter = 0;
  float leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    const float toMin = min[axis] - ray.origin[axis];
    const float toMax = max[axis] - ray.origin[axis];
    const float speed = ray.direction[axis];
    if (speed == 0) {
      if (toMin > 0 || toMax < 0) return std::nullopt;
    } else {
      // From origin 0 at speed 2, a slab from 2 to 4 is crossed between 1 and 2; the spans of all
      // axes must overlap.
      enter = std::max(enter, (speed > 0 ? toMin : toMax) / speed);
      leave = std::min(leave, (speed > 0 ? toMax : toMin) / speed);
    }
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace engine
