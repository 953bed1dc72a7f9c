#pragma once

#include "core/pools/TemplatePool.h"

/// A pool for the particle templates of "Config\ParticlePath", which the scene's "CameraParticle"
/// draws into the canvas. In a scene without that camera it ignores every request.
class CParticleManager : public Singleton<CParticleManager> {
 public:
  void Init() override;

  /// With `forUI` the instance goes where the particle camera sees it. It returns by itself after a
  /// `lifetime` above zero.
  void CreateObj(const std::string& name, bool forUI, float lifetime, NodeCallback callback = {});
  void CreateObjNoRecover(const std::string& name, bool forUI, NodeCallback callback = {});
  /// A request for a template that is still loading waits for it, and then only `callback` counts.
  void CreateObjBase(const std::string& name, bool forUI, float lifetime, NodeCallback callback,
                     engine::Callback<> returned);

  /// See TemplatePool for these two.
  engine::Node* GetOneInstance(const std::string& name) { return pool_.GetOneInstance(name); }
  void ThrowIntoPool(engine::Node* node, std::string name = {}) {
    pool_.ThrowIntoPool(node, std::move(name));
  }
  void SetParticleLayer(int layer) { mParticleLayer = layer; }

 private:
  void ShowCameraInCanvas();

  engine::Handle<engine::Node> mTransParicleParent;
  engine::Handle<engine::Node> mCameraParticle;
  TemplatePool pool_{"CParticleManager", "ParticleManager load fail "};
  int mParticleLayer = 9;
};
