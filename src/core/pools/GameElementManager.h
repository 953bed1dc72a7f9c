#pragma once

#include "core/pools/TemplatePool.h"

/// Hands out and takes back instances of the templates that "Config\GameElementPath" lists. A
/// request is answered inside the call once its template is loaded, and waits until then.
class GameElementManager : public Singleton<GameElementManager> {
 public:
  void Init() override;

  /// The instance returns by itself after `time` seconds of the Normal channel: with 0 after the
  /// length of its particles, with less never. One that had to wait for its template never does.
  void CreateObj(const std::string& name, float time, NodeCallback callback = {});
  void CreateObjNoRecover(const std::string& name, NodeCallback callback = {});
  /// `deleyCallback` runs after the return.
  void CreateObjBase(const std::string& name, float recoverTime, NodeCallback callback,
                     engine::Callback<> deleyCallback);
  /// See TemplatePool for these two.
  engine::Node* GetOneInstance(const std::string& name) { return pool_.GetOneInstance(name); }
  void ThrowIntoPool(engine::Node* node, std::string name = {}) {
    pool_.ThrowIntoPool(node, std::move(name));
  }

  // A second pool, of any nodes, in groups below "Canvas/NodePool". What it hands out stays in its
  // group until the caller moves it.
  void ThrowObjectIntoPool(engine::Node* node, std::string name = {});
  /// A copy of `node` when the group is empty.
  engine::Node* GetObjectFromPool(engine::Node* node, std::string_view name);
  /// The same; a copy is given `name` and handed to `callback`.
  engine::Node* GetObjectFromPoolByNode(engine::Node* node, const std::string& name,
                                        NodeCallback callback);
  /// Null when the group is empty.
  engine::Node* GetObjectFromPoolByName(std::string_view name);
  bool DoPoolHasOne(std::string_view name);

 private:
  engine::Node* NodePool();

  TemplatePool pool_{"GameElementManager", "GameElementManager load fail "};
  engine::Handle<engine::Node> nodePool_;
};
