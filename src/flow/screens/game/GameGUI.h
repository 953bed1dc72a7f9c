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
  /// Leaving the garment step while the hand points at its button completes that lesson.
  void CheckNextGuide();

  engine::Handle<engine::Node> RequireGUINode1;
  engine::Handle<engine::Node> RequireGUINode2;
  engine::Handle<engine::Node> ClothGroup_Scene;
  engine::Handle<engine::Node> RequireGroup;
  /// The hands that point at the garments and at the next-step button.
  engine::Handle<engine::Node> ClothHandTip;
  engine::Handle<engine::Node> GuideNode;
};
