#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"

// Where nodes are on screen, and where a finger gets at them. Everything is in screen pixels.

namespace engine {
class Node;
}

/// The box around a UI node's rectangle, or around the meshes of a node in the world.
engine::Rect ScreenBox(engine::Node& node);

/// The part of that box that the screen and the masks above the node leave.
engine::Rect VisibleBox(engine::Node& node);

/// A point, as near the middle as may be, where a press goes to the node; nothing when the node is
/// covered or out of sight.
std::optional<engine::Vec2> PointThatHits(engine::Node& node);

/// The active nodes that answer to a press or are dragged themselves, reachable or not.
std::vector<engine::Node*> Controls();
