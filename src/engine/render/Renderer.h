#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/Resources.h"

namespace engine {

/// Draws a mesh once with each of its materials.
class Renderer : public Drawable {
 public:
  /// The material in a slot, which other renderers may share; null when there is none.
  MaterialPtr SharedMaterial(int slot = 0) const;
  /// Adds slots as needed.
  void SetSharedMaterial(MaterialPtr material, int slot = 0);
  /// The first material, replaced by a copy unless it is one that this call made before.
  MaterialPtr OwnMaterial();

  /// The matrices that take the mesh's vertices to world space now, by their joints and weights.
  virtual std::vector<Mat4> Pose() const;

  DrawStage Stage() const override;
  void Describe(Fields& fields) override;

  MeshPtr mesh;
  std::vector<MaterialPtr> materials;

 private:
  std::weak_ptr<Material> own_;
};

/// A mesh that moves with its node.
class MeshRenderer : public Renderer {
 public:
  /// A node named "Cube" with the unit box, a white material and a box collider.
  static Node* CreateCube(Node* parent = nullptr);

  void Draw(DrawList& list) override;
};

}  // namespace engine
