#pragma once

#include "flow/screens/GuideHint.h"
#include "ui/screens/BaseGUI.h"

/// The choice of a craft, with the way on to the scenes. The crafts' buttons are ModeComponents;
/// this class adds the tutorial's hands.
class ChooseModeGUI : public BaseGUI {
 public:
  void EnterSceneMode();

 private:
  void OnCreate() override;
  void OnEnable() override;

  void InitSceneState();
  void ModeTypeUnlock();
  void RefreshColorGuide() { ColorModeGuideNode.Follow(); }
  void RefreshRImageGuide() { RImageModeGuideNode.Follow(); }

  GuideHint ColorModeGuideNode;
  GuideHint RImageModeGuideNode;
  GuideHint SceneModeGuideNode;
  engine::Handle<engine::Node> ScneeModeUnlockNode;
  engine::Handle<engine::Node> ScneeModeLockNode;
};
