#include "core/pools/GameElementManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/Table.h"
#include "core/helpers/NodeHelper.h"
#include "core/timers/TimerManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

using engine::Node;

namespace {

/// The child of the canvas with that name, or else a new node at the top level.
Node* FindOrMakePool(const std::string& name) {
  Node* pool = engine::Scene::Current().Find("Canvas/" + name);
  return pool ? pool : Node::Create(name);
}

}  // namespace

void GameElementManager::Init() {
  GameElementPool = FindOrMakePool("GameElementPool");
  SC::GetC<ResourceManager>()->LoadCommonAssetBundle();
  SC::GetC<ConfigManager>()->AddLoadArray("Config\\GameElementPath",
                                          {this, &GameElementManager::ReadPaths}, TableShape::List);
}

void GameElementManager::ReadPaths(const engine::Json& table) {
  for (const engine::Json& row : table) elementNameList.push_back(RowText(row, "Path"));
  LoadBaseNode(0);
}

void GameElementManager::LoadBaseNode(size_t position) {
  if (position >= elementNameList.size()) return;
  const auto arrived = [this, position](const TemplatePtr& loaded) {
    if (loaded) {
      Register(loaded);
    } else {
      engine::LogError("GameElementManager load fail {}", elementNameList[position]);
    }
    LoadBaseNode(position + 1);
  };
  SC::GetC<ResourceManager>()->LoadAssetBundle(elementNameList[position], {this, arrived},
                                               engine::Pace::Soon);
}

void GameElementManager::Register(const TemplatePtr& loaded) {
  if (!elementBaseArray.emplace(loaded->Name(), loaded).second) {
    return engine::LogError("two templates are named {}", loaded->Name());
  }
  const auto waiting = workCallback.extract(loaded->Name());
  if (!waiting) return;
  for (const NodeCallback& callback : waiting.mapped()) {
    if (Node* instance = loaded->Instantiate()) callback(instance);
  }
}

void GameElementManager::CreateObj(const std::string& name, float time, NodeCallback callback) {
  CreateObjBase(name, time, std::move(callback), {});
}

void GameElementManager::CreateObjNoRecover(const std::string& name, NodeCallback callback) {
  CreateObj(name, -1, std::move(callback));
}

void GameElementManager::CreateObjBase(const std::string& name, float recoverTime,
                                       NodeCallback callback, engine::Callback<> deleyCallback) {
  if (!elementBaseArray.contains(name)) return workCallback[name].push_back(std::move(callback));
  const engine::Handle<Node> instance = GetOneInstance(name);
  if (instance) callback(instance);
  if (!instance) return;

  if (recoverTime == 0) recoverTime = NodeHelper::AllParticleSystemLength(instance);
  if (recoverTime <= 0) return;
  const std::string timer = "GameElementManager" + std::to_string(index++);
  returnTimers_[instance] = timer;
  const auto recover = [=, this] {
    // An instance that came back early may be in someone else's hands by now.
    const auto due = returnTimers_.find(instance);
    if (due != returnTimers_.end() && due->second == timer) ThrowIntoPool(instance);
    deleyCallback();
  };
  SC::GetC<TimerManager>()->CreateDelayTimeOneNormal(timer, recoverTime, {this, recover});
}

Node* GameElementManager::GetOneInstance(const std::string& name) {
  for (auto& pooled = elementPoolArray[name]; !pooled.empty();) {
    Node* instance = pooled.front();
    pooled.pop_front();
    if (!instance) continue;
    instance->SetActive(true);
    return instance;
  }
  const auto loaded = elementBaseArray.find(name);
  return loaded == elementBaseArray.end() ? nullptr : loaded->second->Instantiate();
}

void GameElementManager::ThrowIntoPool(Node* node, std::string name) {
  if (!node) return;
  if (name.empty()) name = node->Name();
  if (constexpr std::string_view kSuffix = "(Clone)"; name.ends_with(kSuffix)) {
    name.resize(name.size() - kSuffix.size());
    node->SetName(name);
  }
  returnTimers_.erase(node);
  node->SetActive(false);
  node->SetParent(GameElementPool);
  auto& pooled = elementPoolArray[name];
  if (std::ranges::count(pooled, node, &engine::Handle<Node>::Get) == 0) pooled.push_back(node);
}

void GameElementManager::ThrowObjectIntoPool(Node* node, std::string name) {
  if (!node) return;
  node->SetParent(NodeHelper::GetOrCreateChild(NodePool(), name.empty() ? node->Name() : name));
  node->SetActive(false);
}

Node* GameElementManager::GetObjectFromPool(Node* node, std::string_view name) {
  Node* object = GetObjectFromPoolByName(name);
  if (!object) object = node->Clone();
  object->SetActive(true);
  return object;
}

Node* GameElementManager::GetObjectFromPoolByNode(Node* node, const std::string& name,
                                                  NodeCallback callback) {
  Node* object = GetObjectFromPool(node, name);
  if (object->Name() != name) {
    object->SetName(name);
    callback(object);
  }
  return object;
}

Node* GameElementManager::GetObjectFromPoolByName(std::string_view name) {
  if (!DoPoolHasOne(name)) return nullptr;
  Node* object = NodePool()->Find(name)->Child(0);
  object->SetActive(true);
  return object;
}

bool GameElementManager::DoPoolHasOne(std::string_view name) {
  const Node* group = NodePool()->Find(name);
  return group && group->ChildCount() > 0;
}

Node* GameElementManager::NodePool() {
  if (!nodePool_) nodePool_ = FindOrMakePool("NodePool");
  return nodePool_;
}
