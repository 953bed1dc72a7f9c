#pragma once

#include "core/registry/Singleton.h"
#include "engine/base/Math.h"

namespace engine {
class Node;
}

/// Puts the main camera below the movable node "Camera".
class CameraManager : public Singleton<CameraManager> {
 public:
  void Init() override;

  void SetMainRotate(engine::Vec3 eulerAngles);
  void SetMainRotate(float x, float y, float z) { SetMainRotate({x, y, z}); }
  void SetMainPos(engine::Vec3 position);
  void SetFieldOfView(float degrees);
  /// Of the camera itself, within its node.
  void SetCameraPos(engine::Vec3 localPosition);

  engine::Handle<engine::Node> mainCameraNode;
};
