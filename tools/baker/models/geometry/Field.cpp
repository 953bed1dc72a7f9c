/*
 * Distance fields, negative inside, and the tools that walk them. A Loft samples a smooth column
 * through its rings once, so that At is a cheap lookup for Distance to build on. Gradient, Reach,
 * Project and Openness work on whatever field they are given.
 */
#include "baker/models/geometry/Field.h"

#include <algorithm>

namespace baker {
namespace {

constexpr int kLoftSections = 512;

/// Cubic Hermite interpolation of (centreX, centreZ, radiusX, radiusZ) over height.
vec4 Interpolate(const std::vector<Ring>& rings, float y) {
  const int last = static_cast<int>(rings.size()) - 1;
  const auto ring = [&](int i) -> const Ring& { return rings[std::clamp(i, 0, last)]; };
  const auto value = [&](int i) {
    return vec4(ring(i).centreX, ring(i).centreZ, ring(i).radiusX, ring(i).radiusZ);
  };
  const auto slope = [&](int i) {
    return (value(i + 1) - value(i - 1)) / (ring(i + 1).y - ring(i - 1).y);
  };
  // Rings must rise in height and number at least two, or `span` would not be positive.
  int k = 0;
  while (k < last - 1 && y > ring(k + 1).y) ++k;
  const float span = ring(k + 1).y - ring(k).y;
  return Hermite(value(k), slope(k) * span, value(k + 1), slope(k + 1) * span,
                 (y - ring(k).y) / span);
}

}  // namespace

float Ellipsoid(vec3 p, vec3 centre, vec3 radii) {
  const vec3 unit = (p - centre) / radii;
  const float level = glm::length(unit);
  const float slope = glm::length(unit / radii);
  // Exact for a sphere: radius 2 at 3 from the centre gives 1.5 * 0.5 / 0.75 = 1. At the centre
  // the slope vanishes, so the least radius stands in.
  return slope < 1e-6f ? -std::min({radii.x, radii.y, radii.z}) : level * (level - 1) / slope;
}

float Capsule(vec3 p, vec3 from, vec3 to, float fromRadius, float toRadius) {
  const vec3 axis = to - from;
  const float along = glm::clamp(glm::dot(p - from, axis) / glm::dot(axis, axis), 0.f, 1.f);
  return glm::length(p - from - axis * along) - glm::mix(fromRadius, toRadius, along);
}

Loft::Loft(const std::vector<Ring>& rings) : bottom_(rings.front().y), top_(rings.back().y) {
  for (int i = 0; i <= kLoftSections; ++i) {
    const float share = static_cast<float>(i) / kLoftSections;
    sections_.push_back(Interpolate(rings, glm::mix(bottom_, top_, share)));
  }
}

Ring Loft::At(float y) const {
  y = glm::clamp(y, bottom_, top_);
  const float place = (y - bottom_) / (top_ - bottom_) * kLoftSections;
  // At the top `place` is 512; the cap keeps index + 1 within the 513 sections.
  const int index = std::min(static_cast<int>(place), kLoftSections - 1);
  const vec4 s = glm::mix(sections_[index], sections_[index + 1], place - index);
  return {y, s.x, s.y, s.z, s.w};
}

float Loft::Distance(vec3 p) const {
  // At clamps the height, so beside the loft only the horizontal offset counts, and past its ends
  // the end ring closes in a rounded cap.
  const Ring ring = At(p.y);
  return Ellipsoid(p, {ring.centreX, ring.y, ring.centreZ},
                   {ring.radiusX, std::min(ring.radiusX, ring.radiusZ), ring.radiusZ});
}

vec3 Gradient(const Field& field, vec3 p, float step) {
  const auto slope = [&](vec3 axis) { return field(p + axis * step) - field(p - axis * step); };
  return Direction({slope({1, 0, 0}), slope({0, 1, 0}), slope({0, 0, 1})});
}

float Reach(const Field& field, vec3 origin, vec3 direction, float offset, float limit) {
  const auto gap = [&](float distance) { return field(origin + direction * distance) - offset; };
  float outside = limit;
  float inside = limit;
  // Comes in from `limit`, so it meets outer surfaces first. Steps are 0.7 of the gap but at least
  // 3 mm, and an origin still outside yields 0.
  for (float free = gap(inside); free > 0; free = gap(inside)) {
    if (inside <= 0) return 0;
    outside = inside;
    inside = std::max(0.f, inside - std::max(.003f, free * .7f));
  }
  // Nine halvings shrink the bracket 512-fold. When `limit` itself is inside, both ends are equal
  // and it is returned.
  for (int i = 0; i < 9; ++i) {
    const float middle = (inside + outside) / 2;
    (gap(middle) > 0 ? outside : inside) = middle;
  }
  return (inside + outside) / 2;
}

vec3 Project(const Field& field, vec3 p, float offset) {
  for (int i = 0; i < 4; ++i) p -= Gradient(field, p) * (field(p) - offset);
  return p;
}

float Openness(const Field& field, vec3 p, vec3 normal) {
  constexpr int kProbes = 4;
  float blocked = 0;
  for (int i = 1; i <= kProbes; ++i) {
    const float height = .014f * i;
    // Over open flat cloth the field equals the height and nothing is blocked. Probes that read
    // half their height add 0.125 each, so four of them give 0.55.
    blocked += std::max(0.f, height - field(p + normal * height)) / height / kProbes;
  }
  return glm::clamp(1 - blocked * .9f, 0.f, 1.f);
}

}  // namespace baker
