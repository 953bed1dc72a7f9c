#pragma once

#include <glm/glm.hpp>
#include <numbers>

/// Models are made in metres, right-handed: the figure stands on y = 0, faces +z and has her left
/// hand at +x. Only the glTF writer knows the game's units.
namespace baker {

using glm::mat4;
using glm::vec2;
using glm::vec3;
using glm::vec4;

inline constexpr float kPi = std::numbers::pi_v<float>;

/// Eases from 0 at `from` to 1 at `to`, which may lie on either side of `from`.
inline float Ease(float from, float to, float value) {
  const float t = glm::clamp((value - from) / (to - from), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

/// The cubic from `a` at 0 to `b` at 1 that leaves and arrives with the given slopes.
template <class Vector>
Vector Hermite(Vector a, Vector slopeA, Vector b, Vector slopeB, float t) {
  return glm::mix(a, b, Ease(0, 1, t)) + t * (1 - t) * ((1 - t) * slopeA - t * slopeB);
}

inline vec3 MirrorX(vec3 p) { return {-p.x, p.y, p.z}; }

/// The point's twin on the left (+x) half, where symmetric shapes are described.
inline vec3 LeftHalf(vec3 p) { return {glm::abs(p.x), p.y, p.z}; }

/// The unit vector along `v`, or `fallback` when `v` has no length.
inline vec3 Direction(vec3 v, vec3 fallback = {0, 1, 0}) {
  const float length = glm::length(v);
  return length > 1e-12f ? v / length : fallback;
}

}  // namespace baker
