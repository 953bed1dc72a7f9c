#include "ui/effects/CParticleManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/Table.h"
#include "core/helpers/NodeHelper.h"
#include "core/timers/TimerManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/RawImage.h"

using engine::Node;

void CParticleManager::Init() {
  mTransParicleParent = NodeHelper::GetOrCreateObj("ParticleParent");
  mCameraParticle = engine::Scene::Current().Find("CameraParticle");
  if (!mCameraParticle) return;
  ShowCameraInCanvas();
  ParticlePool = NodeHelper::GetOrCreateObj("ParticlePoolParent");
  SC::GetC<ConfigManager>()->AddLoadArray("Config\\ParticlePath",
                                          {this, &CParticleManager::ReadPaths}, TableShape::List);
}

void CParticleManager::ShowCameraInCanvas() {
  Node* canvas = engine::Scene::Current().Find("Canvas");
  if (canvas->Find("RawImageObj")) return;
  Node* node = Node::Create("RawImageObj", canvas);
  node->AddRect()->SetSizeDelta({720, 1280});
  auto* picture = node->Add<engine::RawImage>();
  picture->texture = mCameraParticle->At<engine::Camera>(".")->target;
  picture->touchable = false;
}

void CParticleManager::ReadPaths(const engine::Json& table) {
  for (const engine::Json& row : table) elementNameList.push_back(RowText(row, "Path"));
  LoadBaseNode(0);
}

void CParticleManager::LoadBaseNode(size_t position) {
  if (position >= elementNameList.size()) return;
  const auto arrived = [this, position](const TemplatePtr& loaded) {
    if (loaded) {
      Register(loaded);
    } else {
      engine::LogError("ParticleManager load fail {}", elementNameList[position]);
    }
    LoadBaseNode(position + 1);
  };
  SC::GetC<ResourceManager>()->LoadAssetBundle(elementNameList[position], {this, arrived});
}

void CParticleManager::Register(const TemplatePtr& loaded) {
  elementBaseArray[loaded->Name()] = loaded;
  const auto waiting = workCallback.extract(loaded->Name());
  if (!waiting) return;
  for (const NodeCallback& callback : waiting.mapped()) {
    if (Node* instance = loaded->Instantiate()) callback(instance);
  }
}

void CParticleManager::CreateObj(const std::string& name, bool forUI, float lifetime,
                                 NodeCallback callback) {
  CreateObjBase(name, forUI, lifetime, std::move(callback), {});
}

void CParticleManager::CreateObjNoRecover(const std::string& name, bool forUI,
                                          NodeCallback callback) {
  CreateObj(name, forUI, -1, std::move(callback));
}

void CParticleManager::CreateObjBase(const std::string& name, bool forUI, float lifetime,
                                     NodeCallback callback, engine::Callback<> returned) {
  if (!mCameraParticle) return;
  if (!elementBaseArray.contains(name)) return workCallback[name].push_back(std::move(callback));
  const engine::Handle instance = GetOneInstance(name);
  if (!instance) return;
  instance->SetSubtreeLayer(forUI ? mParticleLayer : engine::kDefaultLayer);
  if (forUI) instance->SetParent(mTransParicleParent);
  callback(instance);
  if (lifetime <= 0) return;
  const auto recover = [this, instance, name, returned] {
    ThrowIntoPool(instance, name);
    returned();
  };
  SC::GetC<TimerManager>()->CreateDelayTimeOneNormal(fmt::format("CParticleManager{}", ++index),
                                                     lifetime, {this, recover});
}

Node* CParticleManager::GetOneInstance(const std::string& name) {
  auto& pool = elementPoolArray[name];
  std::erase(pool, nullptr);
  Node* instance = nullptr;
  if (!pool.empty()) {
    instance = pool.front();
    pool.pop_front();
  } else if (elementBaseArray.contains(name)) {
    instance = elementBaseArray[name]->Instantiate();
  }
  if (instance) instance->SetActive(true);
  return instance;
}

void CParticleManager::ThrowIntoPool(Node* node, std::string name) {
  constexpr std::string_view kCopySuffix = "(Clone)";
  if (!node) return;
  if (name.empty()) name = node->Name();
  if (name.ends_with(kCopySuffix)) name.resize(name.size() - kCopySuffix.size());
  node->SetName(name);
  node->SetActive(false);
  node->SetParent(ParticlePool);
  auto& pool = elementPoolArray[name];
  if (std::find(pool.begin(), pool.end(), node) == pool.end()) pool.emplace_back(node);
}
