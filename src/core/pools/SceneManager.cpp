#include "core/pools/SceneManager.h"

#include "core/helpers/NodeHelper.h"
#include "core/pools/GameElementManager.h"

using engine::Node;

void SceneManager::Init() { mParent = NodeHelper::GetOrCreateObj("Scene"); }

void SceneManager::CreateSceneObject(const std::string& templateName, NodeCallback callback) {
  CreateSceneObjectWithRecover(templateName, -1, std::move(callback));
}

void SceneManager::CreateSceneObjectWithRecover(const std::string& templateName, float time,
                                                NodeCallback callback) {
  const auto place = [=, this](Node* object) {
    SetSceneParent(object, "", true);
    object->SetName(templateName);
    callback(object);
  };
  SC::GetC<GameElementManager>()->CreateObj(templateName, time, {this, place});
}

void SceneManager::CreateSceneObjectWithParent(const std::string& templateName,
                                               const std::string& parentName,
                                               NodeCallback callback) {
  const auto place = [=, this](Node* object) {
    SetSceneParent(object, parentName, true);
    callback(object);
  };
  CreateSceneObject(templateName, {this, place});
}

void SceneManager::CreateSceneObjectOnlyOne(const std::string& templateName,
                                            NodeCallback callback) {
  if (!HasObj(templateName)) CreateSceneObject(templateName, std::move(callback));
}

bool SceneManager::HasObj(std::string_view name) const { return mParent->Find(name); }

void SceneManager::SetSceneParent(Node* obj, const std::string& parentName, bool bPosInit) {
  obj->SetParent(NodeHelper::GetOrCreateChild(mParent, parentName));
  if (bPosInit) obj->SetLocalPosition(engine::Vec3(0));
}
