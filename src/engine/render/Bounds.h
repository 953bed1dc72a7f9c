#pragma once

#include <limits>
#include <optional>

#include "engine/base/Math.h"

namespace engine {

/// An axis-aligned box; it starts empty.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool Empty() const { return max.x < min.x; }
  Vec3 Centre() const { return (min + max) / 2.f; }
  Vec3 Size() const { return max - min; }

  void Add(Vec3 point) { Add(Bounds{point, point}); }
  void Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  /// The box around this one after an affine `transform`.
  Bounds Transformed(const Mat4& transform) const;
  /// How far along `ray`, in lengths of its direction, it enters the box; 0 when it starts inside.
  std::optional<float> Entry(const Ray& ray) const;
};

}  // namespace engine
