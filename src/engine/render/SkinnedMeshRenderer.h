#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// A mesh that follows bones, wherever its own node stands.
class SkinnedMeshRenderer : public Renderer {
 public:
  /// The mesh as it is posed now, relative to the node's position and rotation but in world units:
  /// the node's scale is not taken out. Null without a mesh.
  MeshPtr BakeMesh() const;

  /// From 0 to 100; 0 for a shape that the mesh lacks.
  float BlendShapeWeight(int shape) const;
  void SetBlendShapeWeight(int shape, float weight);

  std::vector<Mat4> Pose() const override;
  void Draw(DrawList& list) override;
  void Describe(Fields& fields) override;

  /// One for each of the mesh's joints. A joint without a bone moves with the renderer's node.
  std::vector<Handle<Node>> bones;

 private:
  /// The mesh with its blend shapes applied.
  const MeshPtr& Shaped() const;

  std::vector<float> blendShapeWeights_;
  mutable MeshPtr shaped_;
  mutable MeshPtr shapedFrom_;
};

}  // namespace engine
