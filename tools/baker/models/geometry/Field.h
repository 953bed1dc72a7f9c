#pragma once

#include <functional>
#include <vector>

#include "baker/models/geometry/Math.h"

namespace baker {

/// A solid as its approximate signed distance: negative inside.
using Field = std::function<float(vec3)>;

/// The union of two distances, filleted where they are within `blend` of each other.
inline float SmoothMin(float a, float b, float blend) {
  const float h = glm::max(blend - glm::abs(a - b), 0.f) / blend;
  return glm::min(a, b) - h * h * blend / 4;
}

inline float SmoothMax(float a, float b, float blend) { return -SmoothMin(-a, -b, blend); }

float Ellipsoid(vec3 p, vec3 centre, vec3 radii);

/// A capsule whose radius changes from one end to the other.
float Capsule(vec3 p, vec3 from, vec3 to, float fromRadius, float toRadius);

/// A horizontal ellipse at height `y`.
struct Ring {
  float y = 0;
  float centreX = 0;
  float centreZ = 0;
  float radiusX = 0;
  float radiusZ = 0;
};

/// A smooth solid through two or more rings of rising height, with rounded ends.
class Loft {
 public:
  explicit Loft(const std::vector<Ring>& rings);

  /// The section at `y`; beyond the ends, the end ring.
  Ring At(float y) const;
  float Distance(vec3 p) const;

 private:
  float bottom_;
  float top_;
  std::vector<vec4> sections_;
};

/// The outward unit normal, smoothed over `step`.
vec3 Gradient(const Field& field, vec3 p, float step = .003f);

/// How far from `origin` along the unit `direction` the outermost point lies at which the field
/// equals `offset`, looking no further than `limit`. Zero when the ray never gets that close.
float Reach(const Field& field, vec3 origin, vec3 direction, float offset = 0, float limit = .3f);

/// The point near `p` at which the field equals `offset`.
vec3 Project(const Field& field, vec3 p, float offset = 0);

/// How much light reaches a surface point past the solid: 1 in the open, 0 in a crease.
float Openness(const Field& field, vec3 p, vec3 normal);

}  // namespace baker
