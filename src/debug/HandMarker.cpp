/*
 * Moves a finger picture to a screen pixel by way of the UI camera, and passes triggers to its
 * animator.
 */
#include "debug/HandMarker.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

using engine::Vec2;
using engine::Vec3;

void HandMarker::Show(bool show) {
  if (node_) node_->SetActive(show);
}

void HandMarker::MoveTo(Vec2 pixel) {
  if (!node_) return;
  // The camera is looked up at the first move and then kept, so a marker that never moves needs no
  // UICamera in the scene.
  if (!uiCamera_) {
    const engine::Node* camera = engine::Scene::Current().Find("UICamera");
    engine::Require(camera, "the scene has no UICamera");
    uiCamera_ = camera->At<engine::Camera>(".");
  }
  // Only x and y of the converted point are used, which keeps the picture on the plane z = 0.
  node_->SetPosition(Vec3(Vec2(uiCamera_->ScreenToWorld(Vec3(pixel, 0))), 0));
}

void HandMarker::SetTrigger(const std::string& name) {
  if (auto* animator = node_ ? node_->Get<engine::Animator>() : nullptr) animator->SetTrigger(name);
}
