#pragma once

#include "flow/screens/choice/ModeButton.h"

/// The button of a craft, which opens when it is shown on the mode's "ModeUnlockDay" or later.
class ModeComponent : public ModeButton {
 public:
  void ChooseMode() override;
  void RefreshModeLock();

 private:
  void OnCreate() override;
  void OnEnable() override { RefreshModeLock(); }
};
