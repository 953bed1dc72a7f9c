#pragma once

#include "ui/screens/BaseGUI.h"

/// The last screen of a level. Its garment and brush panels do the work.
class LevelRewardGUI : public BaseGUI {
 public:
  /// Ends the level and hides the screen.
  static void CloseGame();
};
