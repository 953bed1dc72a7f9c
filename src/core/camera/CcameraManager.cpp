/*
 * Places the camera for a named state and lets the character follow. SetCamera looks the placement
 * up in GameSetting, settles the time, stops old tweens, starts the move, publishes the state and
 * passes state and time to PlayerManager. The position and rotation setters act on the parent node
 * from CameraManager; the reset, the drag rotation and the lens settings act on the camera itself.
 */
#include "core/camera/CcameraManager.h"

#include "core/camera/CameraManager.h"
#include "core/camera/Moves.h"
#include "core/config/GameSetting.h"
#include "core/helpers/MathHelper.h"
#include "core/storage/RoleData.h"
#include "dressup/character/PlayerManager.h"
#include "dressup/closet/ClosetSetting.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

using engine::Vec3;

float CcameraManager::SetCamera(CameraTransState state, float tempTime,
                                std::string_view playerTag) {
  const Trans* trans = state == CameraTransState::None ? nullptr : GetCameraTrans(state);
  // Null also when the current character has no placements at all; the stored state and running
  // tweens then stay as they were.
  if (!trans) return 0;
  NowCameraTransState = CameraNowState = state;
  // Settled before its first use, so the camera, the character and the caller all get the same
  // real time. A placement of 0.5 seconds turns -1 into 0.5.
  if (tempTime == kPlacementTime) tempTime = GetCamersTransTime(state);
  // An unfinished earlier move would otherwise keep writing to the node against the new one.
  engine::KillTweens(MainCameraNode());
  SetTrans(*trans, tempTime);
  CallBackCameraTransState(state);
  SC::GetC<PlayerManager>()->SetPlayerTrans(state, tempTime, playerTag);
  return tempTime;
}

void CcameraManager::CallBackCameraTransState(CameraTransState state) {
  auto* player = SC::GetC<RoleData>();
  // Stored as a name with nocallback set; the Announce below then hands listeners the enum value
  // itself.
  player->SetRoleTempData(StoreKeyLocal::CameraTransState, engine::EnumName(state),
                          /*nocallback=*/true, /*onceGame=*/true);
  player->Announce(StoreKeyLocal::CameraTransState, state);
}

CameraTransState CcameraManager::GetCameraState(std::string_view stateStr) {
  // An unknown name becomes None, which SetCamera ignores.
  return engine::EnumFromName<CameraTransState>(stateStr).value_or(CameraTransState::None);
}

const Trans* CcameraManager::GetCameraTrans(CameraTransState state) const {
  return GameSetting::Ins()->GetCTrans(state);
}

float CcameraManager::GetCamersTransTime(CameraTransState state) const {
  return GameSetting::Ins()->GetTransTime(state);
}

engine::Camera* CcameraManager::Camera() const { return engine::Camera::Main(); }

engine::Node* CcameraManager::MainCameraNode() const {
  return SC::GetC<CameraManager>()->mainCameraNode;
}

void CcameraManager::SetTrans(const Trans& trans, float time) {
  SetPosition(trans.position, time);
  SetRotate(trans.rotation, time);
}

// Unlike SetCamera, this does not call KillTweens first.
void CcameraManager::SetPosition(Vec3 pos, float time) { MoveNodeTo(MainCameraNode(), pos, time); }

void CcameraManager::SetRotate(Vec3 eulerAngles, float time) {
  TurnNodeTo(MainCameraNode(), eulerAngles, time);
}

void CcameraManager::SetLocalPosition(Vec3 pos, float time) {
  if (time <= 0) return MainCameraNode()->SetLocalPosition(pos);
  engine::TweenLocalPosition(MainCameraNode(), pos, time);
}

void CcameraManager::SetLocalRotate(Vec3 eulerAngles, float time) {
  if (time <= 0) return MainCameraNode()->SetLocalEuler(eulerAngles);
  engine::TweenLocalRotation(MainCameraNode(), eulerAngles, time);
}

// The parent node keeps its placement; only the camera's own offset within it is cleared.
void CcameraManager::ResetManiCameraTransform() {
  Camera()->GetNode()->SetLocalPosition(Vec3(0));
  Camera()->GetNode()->SetLocalRotation(engine::kNoRotation);
}

void CcameraManager::SetOrthographic(bool v) {
  constexpr float kStageHalfHeight = 6.4f;
  Camera()->orthographic = v;
  if (v) {
    Camera()->orthographicSize = kStageHalfHeight;
  } else {
    // Takes the closet's configured angle, not the one in force before the flat view.
    SetFieldOfView(ClosetSetting::Ins()->CameraFieldOfView);
  }
}

void CcameraManager::SetFieldOfView(float view) { Camera()->fieldOfView = view; }

void CcameraManager::Rotate(Vec3 lastPos, Vec3 nowPos, Vec3 tp, float rotateSpeed) {
  if (!Camera()) return;
  engine::Node* node = Camera()->GetNode();
  // Only the horizontal drag counts: from x 300 to 280 at speed 0.5 gives 10 degrees.
  const float degrees = (lastPos.x - nowPos.x) * rotateSpeed;
  node->SetPosition(MathHelper::RotateFoward(node->Position(), tp, {0, 1, 0}, degrees));
  // The same angle turns the view as moved the position, so the camera keeps facing the pivot as
  // before. Multiplying from the left turns about the world's upright, not the camera's tilted
  // one.
  node->SetRotation(engine::FromEuler({0, degrees, 0}) * node->Rotation());
}

void CcameraManager::DoPath() {
  // Does nothing without a main camera or without an animator on it.
  if (auto* path = Camera() ? Camera()->GetNode()->Get<engine::Animator>() : nullptr)
    path->Restart();
}
