#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A component that sets rectangles. Every running one is brought up to date once a frame, after
/// the late updates, so what it sets cannot be set or tweened by anything else.
class Layout : public Component {
 public:
  /// True when it changed a rectangle.
  virtual bool Apply() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Brings the running layouts from `root` down up to date at once.
void RebuildLayout(Node* root);

}  // namespace engine
