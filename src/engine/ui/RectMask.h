#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Edges.h"

namespace engine {

/// Cuts what is drawn below its node, meshes included, and what can be touched there, to the node's
/// rectangle.
class RectMask : public Component {
 public:
  /// How far the kept area reaches beyond the rectangle, for shadows and badges.
  Edges outset{0};

  /// In the node's own space.
  Rect Area() const;
  void Describe(Fields& fields) override;
};

}  // namespace engine
