/*
 * Moves a panel and its button between a raised and a lowered place, and moves the camera along
 * with them. A click goes through GroupBtn, which picks the direction from where the button stands
 * and then hands GroupMove a duration. Both slides and the camera get that same duration, so they
 * keep in step. Each enabling starts again from the raised place, with no animation.
 */
#include "flow/screens/game/GameGUIGroupHide.h"

#include <cmath>

#include "core/camera/CcameraManager.h"
#include "core/registry/SC.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/device/Device.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"

namespace {

constexpr float kHalfDesignWidth = 360;
/// A rectangle's position passes through its anchors, and comes back not quite the same.
constexpr float kRestTolerance = 0.01f;

void Slide(engine::Node* node, float y, float time) {
  // An earlier slide may still be running; left alive, it would go on writing the height and fight
  // the new target.
  engine::KillTweens(node);
  if (time > 0) {
    engine::TweenLocalY(node, y, time);
  } else {
    const engine::Vec3 position = node->LocalPosition();
    node->SetLocalPosition({position.x, y, position.z});
  }
}

}  // namespace

void GameGUIGroupHide::Describe(engine::Fields& fields) {
  fields.Add("MoveTime", MoveTime).Add("PanelMoveY", PanelMoveY).Add("btnY", btnY);
  fields.Add("parentOriginalY", parentOriginalY);
}

void GameGUIGroupHide::OnCreate() {
  PanelParent = GetNode()->At("Parent");
  PanelParentBtn = GetNode()->At("Btn");
  PanelParentBtn->At<engine::Button>(".")->onClick.Add({this, &GameGUIGroupHide::GroupBtn});
  GroupBtnOriginalY = PanelParentBtn->LocalPosition().y;
}

void GameGUIGroupHide::OnEnable() {
  // The placement kept from an earlier showing belongs to another garment.
  TopCameraState = CameraTransState::None;
  GroupMove(false, 0);
}

float GameGUIGroupHide::ScreenY() {
  const engine::Vec2 screen = engine::ScreenSize();
  // On a screen of 720 by 1280 this gives 1280 / 720 * 360 = 640.
  return screen.y / screen.x * kHalfDesignWidth;
}

void GameGUIGroupHide::GroupBtn() {
  const float y = PanelParentBtn->LocalPosition().y;
  // No flag records the direction. Only a button at its resting height, within the tolerance, is
  // sent down; from any lower place, even in the middle of a slide, a click sends it up.
  const bool down = y >= GroupBtnOriginalY - kRestTolerance;
  const float goal = down ? -ScreenY() : GroupBtnOriginalY;
  // The time shrinks with the distance left. With a half height of 640 and MoveTime 1, a button at
  // -490 that rests at -170 has 320 to go and takes 0.5 seconds.
  GroupMove(down, std::abs((goal - y) / ScreenY() * MoveTime));
}

void GameGUIGroupHide::GroupMove(bool down, float time) {
  // With a half height of 640 and the default fields, the panel goes down to 0 - 640 - 500 = -1140
  // and the button to 150 - 640 = -490, which keeps it within reach for the way back.
  Slide(PanelParent, down ? parentOriginalY - ScreenY() - PanelMoveY : parentOriginalY, time);
  Slide(PanelParentBtn, down ? btnY - ScreenY() : GroupBtnOriginalY, time);
  auto* camera = SC::GetC<CcameraManager>();
  // A second move down finds the camera in Show already. Saving that state would lose the one to
  // return to.
  if (down && camera->GetCameraNowState() != CameraTransState::Show) {
    TopCameraState = camera->GetCameraNowState();
  }
  camera->SetCamera(down ? CameraTransState::Show : TopCameraState, time,
                    StoreKeyLocal::PlayerEntity);
  PanelParentBtn->At("Top")->SetActive(!down);
  PanelParentBtn->At("Bottom")->SetActive(down);
}
