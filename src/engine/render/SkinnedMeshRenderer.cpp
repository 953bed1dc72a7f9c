/*
 * Draws and bakes a mesh that bones and blend shapes deform. Shaped applies the blend shapes and
 * keeps the result until a weight is set or the mesh is replaced, and Pose gives the joints'
 * matrices. Draw hands both to the draw list, while BakeMesh applies them on the CPU.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Fields.h"

namespace engine {

MeshPtr SkinnedMeshRenderer::BakeMesh() const {
  if (!mesh) return nullptr;
  // Leaves out the node's scale, which therefore ends up in the vertices: for an unskinned mesh on
  // a node scaled by 2, x = 1 becomes 2.
  const Mat4 toNode = glm::inverse(Compose(GetNode()->Position(), GetNode()->Rotation(), Vec3(1)));
  std::vector<Mat4> joints = Pose();
  for (Mat4& joint : joints) joint = toNode * joint;
  Mesh baked{mesh->name, Shaped()->vertices, mesh->indices};
  for (MeshVertex& vertex : baked.vertices) vertex = SkinVertex(vertex, joints);
  return Mesh::Share(std::move(baked));
}

float SkinnedMeshRenderer::BlendShapeWeight(int shape) const {
  // The list may be shorter than the mesh's shapes; a weight beyond its end counts as 0.
  return shape >= 0 && shape < std::ssize(blendShapeWeights_) ? blendShapeWeights_[shape] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int shape, float weight) {
  if (!mesh || shape < 0 || shape >= std::ssize(mesh->blendShapes)) return;
  blendShapeWeights_.resize(mesh->blendShapes.size());
  blendShapeWeights_[shape] = weight;
  // Makes Shaped build its copy again.
  shapedFrom_ = nullptr;
}

std::vector<Mat4> SkinnedMeshRenderer::Pose() const {
  std::vector<Mat4> joints = Renderer::Pose();
  const size_t bound = mesh ? std::min(bones.size(), mesh->bindPoses.size()) : 0;
  for (size_t i = 0; i < bound; ++i) {
    // The bind pose acts first, then the bone. A null or missing bone leaves the node's own matrix
    // in place.
    if (const Node* bone = bones[i]) joints[i] = bone->WorldMatrix() * mesh->bindPoses[i];
  }
  return joints;
}

void SkinnedMeshRenderer::Draw(DrawList& list) {
  if (!mesh) return;
  const std::vector<Mat4> joints = Pose();
  for (const MaterialPtr& material : materials) {
    if (mesh->bindPoses.empty()) {
      list.AddMesh(Shaped(), material, joints[0]);
    } else {
      list.AddSkinnedMesh(Shaped(), material, joints);
    }
  }
}

void SkinnedMeshRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Add("Bones", bones).Add("BlendShapeWeights", blendShapeWeights_);
}

const MeshPtr& SkinnedMeshRenderer::Shaped() const {
  if (blendShapeWeights_.empty()) return mesh;
  if (shapedFrom_ != mesh) {
    Mesh shaped = *mesh;
    for (int shape = 0; shape < std::ssize(shaped.blendShapes); ++shape) {
      // At weight 50 the share is 0.5, so an offset of 0.2 moves the vertex by 0.1.
      const float share = BlendShapeWeight(shape) / 100;
      for (size_t i = 0; i < shaped.vertices.size(); ++i) {
        shaped.vertices[i].position += shaped.blendShapes[shape].offsets[i] * share;
      }
    }
    shaped_ = Mesh::Share(std::move(shaped));
    shapedFrom_ = mesh;
  }
  return shaped_;
}

}  // namespace engine
