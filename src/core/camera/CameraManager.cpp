/*
 * Hangs the main camera below a node of its own, so that placing that node and shifting the camera
 * within it stay separate. Init must run before the setters that use the node.
 */
#include "core/camera/CameraManager.h"

#include "core/helpers/NodeHelper.h"
#include "engine/render/Camera.h"

using engine::Camera;
using engine::Vec3;

void CameraManager::Init() {
  mainCameraNode = NodeHelper::GetOrCreateObj("Camera");
  // Checked first because the next line dereferences the camera.
  engine::Require(Camera::Main(), "the start scene has no main camera");
  Camera::Main()->GetNode()->SetParent(mainCameraNode);
}

void CameraManager::SetMainRotate(Vec3 eulerAngles) { mainCameraNode->SetEuler(eulerAngles); }

void CameraManager::SetMainPos(Vec3 position) { mainCameraNode->SetPosition(position); }

void CameraManager::SetFieldOfView(float degrees) { Camera::Main()->fieldOfView = degrees; }

void CameraManager::SetCameraPos(Vec3 localPosition) {
  Camera::Main()->GetNode()->SetLocalPosition(localPosition);
}
