#pragma once

#include "core/pools/NodeCallback.h"
#include "core/registry/Singleton.h"

/// Puts objects of the element pool below the node "Scene", at its origin and named as their
/// templates.
class SceneManager : public Singleton<SceneManager> {
 public:
  void Init() override;

  void CreateSceneObject(const std::string& templateName, NodeCallback callback = {});
  /// `time` is as in GameElementManager::CreateObj.
  void CreateSceneObjectWithRecover(const std::string& templateName, float time,
                                    NodeCallback callback = {});
  void CreateSceneObjectWithParent(const std::string& templateName, const std::string& parentName,
                                   NodeCallback callback = {});
  /// Does nothing, not even call back, when there is one already.
  void CreateSceneObjectOnlyOne(const std::string& templateName, NodeCallback callback = {});
  bool HasObj(std::string_view name) const;
  /// Moves `obj` below that child of "Scene", which is made when missing; with an empty name below
  /// "Scene" itself. `bPosInit` puts it at its new parent's origin.
  void SetSceneParent(engine::Node* obj, const std::string& parentName, bool bPosInit);

 private:
  engine::Handle<engine::Node> mParent;
};
