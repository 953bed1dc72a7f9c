/*
 * Hands out pooled particle nodes and shows the particle camera's picture on the canvas. Init must
 * run first: it finds the camera, adds the picture and opens the pool. The public calls end in
 * CreateObjBase, which places an instance, passes it to the callback and may schedule its return.
 */
#include "ui/effects/CParticleManager.h"

#include "core/helpers/NodeHelper.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/RawImage.h"

using engine::Node;

void CParticleManager::Init() {
  mTransParicleParent = NodeHelper::GetOrCreateObj("ParticleParent");
  mCameraParticle = engine::Scene::Current().Find("CameraParticle");
  // Without the camera the pool stays unopened, and CreateObjBase ignores requests by the same
  // test.
  if (!mCameraParticle) return;
  ShowCameraInCanvas();
  pool_.Open("Config\\ParticlePath", NodeHelper::GetOrCreateObj("ParticlePoolParent"));
}

void CParticleManager::ShowCameraInCanvas() {
  Node* canvas = engine::Scene::Current().Find("Canvas");
  // An existing picture is kept, so a repeated Init does not stack a second one.
  if (canvas->Find("RawImageObj")) return;
  Node* node = Node::Create("RawImageObj", canvas);
  node->AddRect()->SetSizeDelta({720, 1280});
  auto* picture = node->Add<engine::RawImage>();
  picture->texture = mCameraParticle->At<engine::Camera>(".")->target;
  // The picture covers 720 by 1280 units and would otherwise take touches meant for the controls
  // beneath it.
  picture->touchable = false;
}

void CParticleManager::CreateObj(const std::string& name, bool forUI, float lifetime,
                                 NodeCallback callback) {
  CreateObjBase(name, forUI, lifetime, std::move(callback), {});
}

void CParticleManager::CreateObjNoRecover(const std::string& name, bool forUI,
                                          NodeCallback callback) {
  // A lifetime of -1 fails the "lifetime > 0" test, so no return is scheduled.
  CreateObj(name, forUI, -1, std::move(callback));
}

void CParticleManager::CreateObjBase(const std::string& name, bool forUI, float lifetime,
                                     NodeCallback callback, engine::Callback<> returned) {
  if (!mCameraParticle) return;
  if (!pool_.IsLoaded(name)) return pool_.WaitFor(name, std::move(callback));
  const engine::Handle instance = GetOneInstance(name);
  if (!instance) return;
  instance->SetSubtreeLayer(forUI ? mParticleLayer : engine::kDefaultLayer);
  if (forUI) instance->SetParent(mTransParicleParent);
  callback(instance);
  // The handle is tested again because the callback may have destroyed the node.
  if (instance && lifetime > 0) pool_.ReturnAfter(lifetime, instance, std::move(returned));
}
