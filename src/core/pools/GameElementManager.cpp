#include "core/pools/GameElementManager.h"

#include "core/helpers/NodeHelper.h"
#include "engine/scene/Scene.h"

using engine::Node;

namespace {

/// The child of the canvas with that name, or else a new node at the top level.
Node* FindOrMakePool(const std::string& name) {
  Node* pool = engine::Scene::Current().Find("Canvas/" + name);
  return pool ? pool : Node::Create(name);
}

}  // namespace

void GameElementManager::Init() {
  SC::GetC<ResourceManager>()->LoadCommonAssetBundle();
  pool_.Open("Config\\GameElementPath", FindOrMakePool("GameElementPool"));
}

void GameElementManager::CreateObj(const std::string& name, float time, NodeCallback callback) {
  CreateObjBase(name, time, std::move(callback), {});
}

void GameElementManager::CreateObjNoRecover(const std::string& name, NodeCallback callback) {
  CreateObj(name, -1, std::move(callback));
}

void GameElementManager::CreateObjBase(const std::string& name, float recoverTime,
                                       NodeCallback callback, engine::Callback<> deleyCallback) {
  if (!pool_.IsLoaded(name)) return pool_.WaitFor(name, std::move(callback));
  const engine::Handle<Node> instance = GetOneInstance(name);
  if (instance) callback(instance);
  if (!instance) return;

  if (recoverTime == 0) recoverTime = NodeHelper::AllParticleSystemLength(instance);
  if (recoverTime > 0) pool_.ReturnAfter(recoverTime, instance, std::move(deleyCallback));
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
