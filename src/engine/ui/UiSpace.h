#pragma once

#include <optional>

#include "engine/base/Math.h"

// Between screen pixels and the space of a node under a canvas.
namespace engine {

class Node;

/// The node's rectangle in its own space; empty for a node that has none.
Rect LocalRectOf(const Node& node);

/// True when the node is scaled to nothing on either screen axis.
bool IsFlattened(const Node& node);

/// The point of the node's plane that lies at this x and y of the world. Nothing when the plane is
/// flattened or seen edge-on.
std::optional<Vec2> WorldToPlane(const Node& node, Vec2 world);
/// The same for a screen pixel; also nothing under no canvas.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 pixel);

/// The upright box on screen that holds the node's rectangle. Nothing under no canvas.
std::optional<Rect> ScreenRectOf(const Node& node);

}  // namespace engine
