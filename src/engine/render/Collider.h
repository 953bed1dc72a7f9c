#pragma once

#include <limits>
#include <optional>

#include "engine/base/Math.h"
#include "engine/render/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

/// In world space.
struct RaycastHit {
  Node* node = nullptr;
  float distance = 0;
  Vec3 point{0};
  /// Towards the side from which the ray came.
  Vec3 normal{0};
  Vec2 uv{0};
};

/// The nearest running collider on one of `layers` that the ray meets. The ray's direction has the
/// length one.
std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers = {},
                                  float maxDistance = std::numeric_limits<float>::max());

/// A shape that rays can hit, from either side. It moves, turns and scales with its node.
class Collider : public Component {
 public:
  virtual std::optional<RaycastHit> Intersect(const Ray& ray) const = 0;
};

class BoxCollider : public Collider {
 public:
  std::optional<RaycastHit> Intersect(const Ray& ray) const override;
  void Describe(Fields& fields) override;

  Vec3 centre{0};
  Vec3 size{1};
};

class MeshCollider : public Collider {
 public:
  std::optional<RaycastHit> Intersect(const Ray& ray) const override;
  void Describe(Fields& fields) override;

  /// Without one nothing is hit.
  MeshPtr mesh;
};

}  // namespace engine
