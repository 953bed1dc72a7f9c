#pragma once

#include "ui/screens/BaseGUI.h"

class PageView;
class UIList;

/// The panels of a scene mode: a pager of the scene's garments, and the requirement step's.
class SceneGUI : public BaseGUI {
 public:
  /// Turns to the first garment and puts it on.
  void RefreshAllClothPage();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void StepTypeChange();

  engine::Handle<engine::Node> ClothGroup;
  engine::Handle<UIList> PageViewNode;
  engine::Handle<PageView> PageViewComponent;
  engine::Handle<engine::Node> RequireGroup;
};
