#pragma once

#include "engine/render/Resources.h"

namespace engine {

class Node;

/// The shared material in `slot` of the first active renderer on `node` or below it; or null.
MaterialPtr FindMaterial(Node* node, int slot = 0);

/// Puts a copy of that material in its place, and answers with the copy; or null.
MaterialPtr CloneMaterial(Node* node, int slot = 0);

}  // namespace engine
