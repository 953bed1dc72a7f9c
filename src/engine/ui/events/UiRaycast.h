#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Node;

/// Every node, on whatever layer, with a touchable graphic at this screen pixel; front-most first.
std::vector<Node*> RaycastUi(Vec2 pixel);

/// The first of those that stops fingers, or null.
Node* FrontUiHit(Vec2 pixel);

}  // namespace engine
