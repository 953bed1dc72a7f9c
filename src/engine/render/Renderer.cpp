/*
 * Holds what mesh renderers share: material slots, the draw stage and the pose. Slot 0 stands for
 * the whole renderer: OwnMaterial copies it and Stage judges by it, whatever the other slots hold.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Collider.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Fields.h"

namespace engine {

MaterialPtr Renderer::SharedMaterial(int slot) const {
  return slot >= 0 && slot < std::ssize(materials) ? materials[slot] : nullptr;
}

void Renderer::SetSharedMaterial(MaterialPtr material, int slot) {
  Require(slot >= 0, "material slots count from 0");
  // Slots in between become null: setting slot 2 on an empty list gives null, null, material.
  if (slot >= std::ssize(materials)) materials.resize(slot + 1);
  materials[slot] = std::move(material);
}

MaterialPtr Renderer::OwnMaterial() {
  // own_ is weak and just marks the copy made here. Once another material is put into slot 0, the
  // next call copies that one.
  if (const MaterialPtr shared = SharedMaterial(); shared && shared != own_.lock()) {
    own_ = materials[0] = shared->Clone();
  }
  return SharedMaterial();
}

std::vector<Mat4> Renderer::Pose() const {
  const size_t joints = mesh ? mesh->bindPoses.size() : 0;
  // At least one matrix, so that users of an unskinned mesh can take the first.
  return std::vector(std::max<size_t>(joints, 1), GetNode()->WorldMatrix());
}

DrawStage Renderer::Stage() const {
  const MaterialPtr material = SharedMaterial();
  if (material && material->shader == Shader::Backdrop) return DrawStage::Backdrop;
  return material && !IsOpaque(material->blend) ? DrawStage::Transparent : DrawStage::Opaque;
}

void Renderer::Describe(Fields& fields) {
  fields.Add("Mesh", mesh).Add("Materials", materials).Add("SortingOrder", sortingOrder);
}

Node* MeshRenderer::CreateCube(Node* parent) {
  Node* node = Node::Create("Cube", parent);
  auto* renderer = node->Add<MeshRenderer>();
  renderer->mesh = Mesh::Box();
  renderer->materials = {Material::Create(Shader::Cloth)};
  node->Add<BoxCollider>();
  return node;
}

void MeshRenderer::Draw(DrawList& list) {
  for (const MaterialPtr& material : materials) {
    list.AddMesh(mesh, material, GetNode()->WorldMatrix());
  }
}

}  // namespace engine
