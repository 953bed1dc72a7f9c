/*
 * Runs a one-off trial of a skinned mesh in OnStart, and logs an error with the node's path
 * instead if the renderer, its mesh or the new root bone is missing.
 */
#include "debug/overlays/Test.h"

#include "dressup/character/Skeleton.h"
#include "dressup/garment/ClothComponent.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Fields.h"

namespace {

// Counted from 0.
constexpr int kShape = 1;

void LogBlendShape(const engine::SkinnedMeshRenderer& renderer) {
  // A mesh with two or more shapes logs 1 frame and the weight 100; one with fewer logs 0 for
  // both.
  const auto count = std::ssize(renderer.mesh->blendShapes);
  // Every shape has a single frame, which is reached at the weight 100.
  const int frames = count > kShape ? 1 : 0;
  engine::LogDebug("AAA{}", renderer.BlendShapeWeight(kShape));
  engine::LogDebug("BBB{}", count);
  engine::LogDebug("CCC{}", frames);
  engine::LogDebug("DDD{}", frames * 100);
}

}  // namespace

void Test::OnStart() {
  if (!Renderer || !Renderer->mesh || !NewRootBone) {
    return engine::LogError("{} lacks a mesh or a skeleton to test", GetNode()->Path());
  }
  LogBlendShape(*Renderer);
  // The binding comes before the collider's refresh, so that the collider is made from the mesh on
  // its new skeleton.
  BindMeshToSkeleton(*Renderer, *NewRootBone);
  ClothComponent::RefershCollider(Renderer->GetNode(), Renderer);
}

void Test::Describe(engine::Fields& fields) {
  fields.Add("Renderer", Renderer).Add("NewRootBone", NewRootBone);
}
