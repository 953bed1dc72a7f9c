#pragma once

#include "ui/screens/BaseGUI.h"

/// The overlay that covers a change of scene.
class TransitGUI : public BaseGUI {
 public:
  /// Plays the transition of that number and hides the overlay when it ends.
  void PlayerAni(int index);
};
