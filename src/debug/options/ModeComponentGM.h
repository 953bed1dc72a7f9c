#pragma once

#include "core/types/ModeType.h"
#include "engine/scene/Component.h"

namespace engine {
class Toggle;
}

/// Makes the toggle on its node show and set whether one mode is unlocked.
class ModeComponentGM : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  ModeType modeType = ModeType::NowMode;

 protected:
  void OnCreate() override;

 private:
  void Save(bool unlocked);
  void ShowSaved();

  engine::Handle<engine::Toggle> LockModeToggle;
};
