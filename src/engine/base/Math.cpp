/*
 * Converts between Euler angles, quaternions and matrices with glm, and intersects rectangles.
 */
#include "engine/base/Math.h"

#include <cmath>

namespace engine {

Quat FromEuler(Vec3 degrees) {
  const Vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) *
         glm::angleAxis(r.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // The cosine of x. Near 0, y and z turn about the same axis, so the whole turn goes into y and z
  // stays 0.
  const float cosX = std::hypot(m[0][1], m[1][1]);
  Vec3 angles(std::atan2(-m[2][1], cosX), std::atan2(-m[0][2], m[0][0]), 0);
  if (cosX > 1e-4f) {
    angles.y = std::atan2(m[2][0], m[2][2]);
    angles.z = std::atan2(m[0][1], m[1][1]);
  }
  angles = glm::degrees(angles);
  // Rounding noise just below zero must read as 0, not as almost a whole turn.
  for (int i = 0; i < 3; ++i) {
    // -90 becomes 270, while -0.0005 becomes 0.
    angles[i] = angles[i] < -1e-3f ? angles[i] + 360 : std::fmax(angles[i], 0.f);
  }
  return angles;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (glm::dot(forward, forward) < 1e-12f) return kNoRotation;
  forward = glm::normalize(forward);
  // With `up` along `forward` their cross product vanishes and fixes no sideways axis. Looking
  // along (0, 1, 0), `up` becomes (1, 0, 0).
  if (glm::length(glm::cross(up, forward)) < 1e-5f) up = Vec3(forward.y, forward.z, forward.x);
  return glm::quatLookAtLH(forward, up);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 m = glm::mat4_cast(rotation);
  for (int i = 0; i < 3; ++i) m[i] *= scale[i];
  m[3] = Vec4(position, 1);
  return m;
}

Rect Rect::Intersect(const Rect& other) const {
  const Vec2 low = glm::max(min, other.min);
  // Spans 0 to 2 and 5 to 6 give 2 - 5 = -3, held at 0.
  return {low, glm::max(glm::min(Max(), other.Max()) - low, Vec2(0))};
}

}  // namespace engine
