#pragma once

#include "engine/scene/Component.h"

/// The requirement step: a VIP's looks to pick from in "VipRequire", or a random client's wish to
/// take or decline in "RandomRequire". The key Y declines too.
class RequireGroupComponent : public engine::Component {
 public:
  void EnterGame();
  /// Draws another requirement and goes a step back.
  void CancleGame();
  void RefreshRequire();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void StepTypeChange();

  engine::Handle<engine::Node> VipItem;
  engine::Handle<engine::Node> RandomItem;
};
