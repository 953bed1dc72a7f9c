#pragma once

#include "core/types/CameraTransState.h"
#include "engine/scene/Component.h"

/// Slides its child "Parent" off the bottom of the screen to show the whole character, and back,
/// at each click of its child "Btn". Its node fills the screen; heights are local to it.
class GameGUIGroupHide : public engine::Component {
 public:
  /// A slide that is under way turns round where it is.
  void GroupBtn();
  void GroupMove(bool down, float time);
  void Describe(engine::Fields& fields) override;

  /// Seconds to slide half the screen's height.
  float MoveTime = 1;
  /// How much further than that the panel goes.
  float PanelMoveY = 500;
  /// The button's height above the screen's lower edge while the panel is down.
  float btnY = 150;
  float parentOriginalY = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;
  /// Half the screen's height, at 720 units to its width.
  static float ScreenY();

  engine::Handle<engine::Node> PanelParent;
  engine::Handle<engine::Node> PanelParentBtn;
  float GroupBtnOriginalY = 0;
  /// Where the camera returns when the panel comes up.
  CameraTransState TopCameraState = CameraTransState::None;
};
