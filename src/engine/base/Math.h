#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z away from the viewer. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360); z is 0 when x is a quarter turn.
Vec3 ToEuler(Quat rotation);
/// The rotation that turns +z to `forward`; none when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 MultiplyPoint(const Mat4& m, Vec3 point) { return m * Vec4(point, 1); }
inline Vec3 MultiplyVector(const Mat4& m, Vec3 vector) { return m * Vec4(vector, 0); }

/// An axis-aligned rectangle; `min` is its bottom left corner.
struct Rect {
  Vec2 min{0};
  Vec2 size{0};

  Vec2 Max() const { return min + size; }
  Vec2 Centre() const { return min + size / 2.f; }
  bool Empty() const { return size.x <= 0 || size.y <= 0; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
  }
  /// Empty when the two do not overlap.
  Rect Intersect(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
