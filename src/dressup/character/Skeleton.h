#pragma once

namespace engine {
class Node;
class SkinnedMeshRenderer;
}  // namespace engine

/// The first node named "Bip001" at or below `node`, inactive ones included; or null.
engine::Node* FindSkeletonRoot(engine::Node* node);

/// Gives each skinned mesh on the direct children of `meshParent` the bones of the same names at or
/// below `skeletonRoot`. Bones of one name go to different nodes. A bone without a counterpart is
/// logged and left empty, so that the others keep their places. Null for either does nothing.
void BindToSkeleton(engine::Node* meshParent, engine::Node* skeletonRoot);
/// The same for one mesh.
void BindMeshToSkeleton(engine::SkinnedMeshRenderer& mesh, engine::Node& skeletonRoot);
