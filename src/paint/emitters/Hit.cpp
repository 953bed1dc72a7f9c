/*
 * Gathers the emitters of a freshly created template, enters them in MyHitManager by sub-step and
 * lets each collect its painters.
 */
#include "paint/emitters/Hit.h"

#include "core/registry/SC.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "paint/emitters/MyHit.h"
#include "paint/emitters/MyHitManager.h"

namespace {

void Register(StepSubType type, MyHit* emitter) {
  SC::GetC<MyHitManager>()->AddMyHit(type, emitter);
  emitter->MyHitCache().InitPaintTexture(emitter->Obj());
}

}  // namespace

void Hit::OnCreate() {
  for (MyHitScreen* emitter : GetNode()->GetAllInChildren<MyHitScreen>(engine::Search::All)) {
    Register(emitter->StepSubType, emitter);
    // Stroke emitters also need a camera, looked up by tag in the current scene; when no node has
    // the tag, the emitter's camera isn't touched.
    if (const engine::Node* eye = engine::Scene::Current().FindWithTag(emitter->CameraTag)) {
      emitter->camera = eye->Get<engine::Camera>();
    }
  }
  for (MyHitNearby* emitter : GetNode()->GetAllInChildren<MyHitNearby>(engine::Search::All)) {
    Register(emitter->StepSubType, emitter);
  }
}
