#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/assets/ResourceManager.h"
#include "core/pools/NodeCallback.h"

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

  /// The oldest pooled instance, activated, or a new one; null when the template is not loaded.
  engine::Node* GetOneInstance(const std::string& name);
  /// Pools the node under `name`, or else its own, without "(Clone)". Null does nothing.
  void ThrowIntoPool(engine::Node* node, std::string name = {});
  void SetParticleLayer(int layer) { mParticleLayer = layer; }

 private:
  void ShowCameraInCanvas();
  void ReadPaths(const engine::Json& table);
  void LoadBaseNode(size_t position);
  void Register(const TemplatePtr& loaded);

  engine::Handle<engine::Node> mTransParicleParent;
  engine::Handle<engine::Node> mCameraParticle;
  engine::Handle<engine::Node> ParticlePool;
  std::vector<std::string> elementNameList;
  std::map<std::string, TemplatePtr> elementBaseArray;
  std::map<std::string, std::deque<engine::Handle<engine::Node>>> elementPoolArray;
  std::map<std::string, std::vector<NodeCallback>> workCallback;
  /// Of the latest timer's name.
  long index = 0;
  int mParticleLayer = 9;
};
