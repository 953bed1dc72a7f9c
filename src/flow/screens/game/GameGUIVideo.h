#pragma once

#include "flow/screens/game/GameGUIBase.h"

/// The reduced main screen "GameGUIV": one requirement panel and no tutorial.
class GameGUIVideo : public GameGUIBase {
 public:
  void ActiveRequireGUINode(bool v);
  void SettingGame();
  void Describe(engine::Fields& fields) override;

  engine::Handle<engine::Node> RequireGUINode;
  /// Shown throughout a level of a scene mode.
  engine::Handle<engine::Node> SceneNode;

 private:
  void OnEnable() override;
  void OnStart() override;
  void StepTypeChange() override;
  void RefeshGroupActive(StepType type) override;
  void ClothIDChange();
};
