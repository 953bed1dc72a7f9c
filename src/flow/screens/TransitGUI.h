#pragma once

#include "ui/screens/BaseGUI.h"

/// The overlay that covers a change of step. Transition N is the animator's trigger "N" and its
/// clip "TransitGUIN".
class TransitGUI : public BaseGUI {
 public:
  /// Hides the screen when the clip ends, or in the next frame when there is no such clip.
  void PlayerAni(int index);
  void Hide();
};
