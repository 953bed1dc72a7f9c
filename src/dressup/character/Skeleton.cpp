/*
 * Finds a skeleton by its root's name and repoints the bones of skinned meshes to it, matching by
 * name.
 */
#include "dressup/character/Skeleton.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Node.h"

using engine::Node;

void BindMeshToSkeleton(engine::SkinnedMeshRenderer& mesh, Node& skeletonRoot) {
  std::vector<Node*> unused = skeletonRoot.Subtree();
  for (engine::Handle<Node>& bone : mesh.bones) {
    // An empty slot stays empty, since it has no name to look for.
    if (!bone) continue;
    const auto match = std::ranges::find(unused, bone->Name(), &Node::Name);
    if (match == unused.end()) {
      engine::LogWarning("{} finds no bone {}", mesh.GetNode()->Path(), bone->Name());
      bone = nullptr;
    } else {
      bone = *match;
      // A node is used once per mesh: of two bones with the same name, the second gets the next
      // such node in Subtree order.
      unused.erase(match);
    }
  }
}

Node* FindSkeletonRoot(Node* node) {
  if (!node) return nullptr;
  const std::vector<Node*> nodes = node->Subtree();
  const auto root = std::ranges::find(nodes, "Bip001", &Node::Name);
  return root == nodes.end() ? nullptr : *root;
}

void BindToSkeleton(Node* meshParent, Node* skeletonRoot) {
  if (!meshParent || !skeletonRoot) return;
  for (const Node* child : meshParent->Children()) {
    if (auto* mesh = child->Get<engine::SkinnedMeshRenderer>()) {
      BindMeshToSkeleton(*mesh, *skeletonRoot);
    }
  }
}
