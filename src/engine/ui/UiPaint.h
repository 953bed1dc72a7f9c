#pragma once

#include "engine/base/Color.h"

namespace engine {

/// What a node's graphics inherit from the nodes above them while a canvas is drawn.
struct UiPaint {
  Color tint;
  /// Applied in world space after the node's own placement; it moves the picture only.
  Mat4 nudge{1};
  /// Screen pixels to a canvas unit.
  float pixelsPerUnit = 1;
};

/// A component that changes how its node and everything below it looks.
class SubtreeEffect {
 public:
  virtual void Affect(UiPaint& paint) const = 0;

 protected:
  ~SubtreeEffect() = default;
};

}  // namespace engine
