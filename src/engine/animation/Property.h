#pragma once

#include <boost/describe/enum.hpp>

#include "engine/base/Math.h"

namespace engine {

class Node;

/// What a clip can drive on a node. Placements are local.
enum class Property {
  Position,
  /// Euler degrees, which may run through whole turns.
  Rotation,
  /// A quaternion; only models' clips have it.
  Orientation,
  Scale,
  /// The rectangle's anchored position and size delta.
  At,
  Size,
  /// Of the node's image or text.
  Color,
  /// Of the node's UiGroup, or else of its image or text.
  Alpha,
  /// The image's fill amount.
  Fill,
  Active,
};
BOOST_DESCRIBE_ENUM(Property, Position, Rotation, Scale, At, Size, Color, Alpha, Fill, Active)

/// Whether the node has the rectangle or component that it takes.
bool HasProperty(const Node& node, Property property);
/// Both need HasProperty.
Vec4 GetProperty(const Node& node, Property property);
void SetProperty(Node& node, Property property, Vec4 value);

}  // namespace engine
