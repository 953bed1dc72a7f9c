#pragma once

#include "flow/screens/GuideHint.h"
#include "ui/screens/BaseGUI.h"

/// The choice of a scene. Its buttons are SceneModeComponents; this class adds the way back and the
/// tutorial's hand on the first scene.
class ChooseSceneGUI : public BaseGUI {
 public:
  void Back();
  /// The template binds the Pub button to it.
  void RefreshRImageGuide() { ModeGuideNode.Follow(); }
  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void ModeTypeUnlock();

  GuideHint ModeGuideNode;
};
