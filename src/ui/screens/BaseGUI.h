#pragma once

#include "engine/scene/Component.h"

/// The base of every screen's component, whose class bears the screen's name.
class BaseGUI : public engine::Component {
 public:
  /// Destroys a canvas on the screen's own root, so that it draws within the shared one.
  void RemoveCanvas();
};
