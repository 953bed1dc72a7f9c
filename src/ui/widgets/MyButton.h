#pragma once

#include <string>

#include "engine/ui/controls/Button.h"

/// A button that sounds, may vibrate, and ignores clicks while all buttons are blocked.
class MyButton : public engine::Button {
 public:
  bool Sound = true;
  std::string SoundName = "SE_Click";
  bool Vibration = false;

  void OnClick(const engine::PointerEvent& event) override;
  void Describe(engine::Fields& fields) override;
};
