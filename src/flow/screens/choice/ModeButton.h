#pragma once

#include "core/config/IntegerColumns.h"
#include "core/types/ModeType.h"
#include "engine/scene/Component.h"

/// The button of one mode. It shows its child "Lock" or, once the mode is open, "Unlock", whose
/// button plays it.
class ModeButton : public engine::Component {
 public:
  virtual void ChooseMode() = 0;
  void Describe(engine::Fields& fields) override;

  /// With NowMode the button does nothing.
  ModeType modeType = ModeType::NowMode;

 protected:
  void OnCreate() override;

  bool IsInert() const { return modeType == ModeType::NowMode; }
  bool IsUnlocked() const;
  /// What is announced when the mode opens.
  std::string UnlockProperty() const;
  /// The day or the stars that the mode's table asks for under that key; 1 when it names none.
  int Threshold(IntegerColumn key) const;
  /// For good, with a flourish.
  void Open();
  void ShowLockState();

  engine::Handle<engine::Node> LockNode;
  engine::Handle<engine::Node> UnlockNode;
};
