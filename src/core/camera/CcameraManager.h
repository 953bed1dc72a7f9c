#pragma once

#include "core/registry/Singleton.h"
#include "core/types/Trans.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

/// Moves the camera, and the character with it, between the placements of GameSetting. Times are
/// seconds; with 0 or less a move happens at once.
class CcameraManager : public Singleton<CcameraManager> {
 public:
  /// As a time: however long the placement itself takes.
  static constexpr float kPlacementTime = -1;

  /// Moves both, records and announces the state, and answers with the time taken. A state without
  /// a placement changes nothing and takes 0. An empty tag is the current character.
  float SetCamera(CameraTransState state, float tempTime = kPlacementTime,
                  std::string_view playerTag = {});
  void CallBackCameraTransState(CameraTransState state);

  /// None when no state has that name.
  static CameraTransState GetCameraState(std::string_view stateStr);
  CameraTransState GetCameraNowState() const { return CameraNowState; }
  const Trans* GetCameraTrans(CameraTransState state) const;
  float GetCamersTransTime(CameraTransState state) const;

  engine::Camera* Camera() const;
  /// The node that carries the camera, and that the following operations move.
  engine::Node* MainCameraNode() const;
  void SetTrans(const Trans& trans, float time);
  void SetPosition(engine::Vec3 pos, float time);
  void SetRotate(engine::Vec3 eulerAngles, float time);
  void SetLocalPosition(engine::Vec3 pos, float time);
  void SetLocalRotate(engine::Vec3 eulerAngles, float time);

  /// Puts the camera back on its node's origin.
  void ResetManiCameraTransform();
  /// The stage's flat view, or the closet's perspective.
  void SetOrthographic(bool v);
  void SetFieldOfView(float view);
  /// Turns the camera about the upright through `tp`, by `rotateSpeed` degrees a pixel dragged.
  void Rotate(engine::Vec3 lastPos, engine::Vec3 nowPos, engine::Vec3 tp, float rotateSpeed);
  /// Starts the camera along its path again: the default clip of an animator on it, if it has one.
  void DoPath();

  CameraTransState NowCameraTransState = CameraTransState::None;
  CameraTransState CameraNowState = CameraTransState::None;
};
