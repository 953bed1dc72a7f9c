/*
 * Looks up or replaces the material in a renderer's slot; cloning goes through the lookup first,
 * so a missing node, renderer or material ends it before anything is dereferenced.
 */
#include "engine/painting/Materials.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

MaterialPtr FindMaterial(Node* node, int slot) {
  const Renderer* renderer = node ? node->GetInChildren<Renderer>() : nullptr;
  return renderer ? renderer->SharedMaterial(slot) : nullptr;
}

MaterialPtr CloneMaterial(Node* node, int slot) {
  const MaterialPtr shared = FindMaterial(node, slot);
  if (!shared) return nullptr;
  MaterialPtr copy = shared->Clone();
  node->GetInChildren<Renderer>()->SetSharedMaterial(copy, slot);
  return copy;
}

}  // namespace engine
