#pragma once

#include "flow/screens/game/GameGUIBase.h"

/// The main screen of a level, from the mode's start until the win.
class GameGUI : public GameGUIBase {
 public:
  /// The garment step's requirement panel, which the scene modes never show.
  void ActiveRequireGUI1(bool v);
  /// The paint step's.
  void ActiveRequireGUI2(bool v);

 private:
  void OnCreate() override;
  void OnDisable() override;
  void StepTypeChange() override;
  void RefeshGroupActive(StepType type) override;
  void ClothIDChange();

  engine::Handle<engine::Node> RequireGUINode1;
  engine::Handle<engine::Node> RequireGUINode2;
  engine::Handle<engine::Node> ClothGroup_Scene;
  engine::Handle<engine::Node> RequireGroup;
};
