#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// Moves a hanger's skeleton so that what it carries sits right: pieces and laces are modelled
/// where they are worn, and come in all sizes.
class Hanger : public engine::Component {
 public:
  /// Goes by the item's meshes at rest.
  void Fit(engine::Node* item);

  void Describe(engine::Fields& fields) override;

  /// The skeleton's parent.
  engine::Handle<engine::Node> Body;
  /// For a piece: the top of its cloth is brought into this range of heights, lowest first, and
  /// rests at `Shoulder` above the figure's feet where it can.
  engine::Vec2 Top{0};
  float Shoulder = 0;
  /// A piece that is neither this wide nor this long grows a little, and `Hook` with it.
  float SmallestExtent = 0;
  engine::Handle<engine::Node> Hook;
  /// For a lace, instead: it is centred, and scaled to fill a box of this size.
  std::optional<engine::Vec3> Box;
};
