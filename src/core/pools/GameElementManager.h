#pragma once

#include <deque>
#include <map>
#include <vector>

#include "core/assets/ResourceManager.h"
#include "core/pools/NodeCallback.h"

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
  /// The oldest pooled instance, activated where it lies, or a new one at the top level. Null when
  /// the template is not loaded or is faulty.
  engine::Node* GetOneInstance(const std::string& name);
  /// Deactivates the node and pools it under `name`, or else under its own name. "(Clone)" is cut
  /// off either. Null does nothing.
  void ThrowIntoPool(engine::Node* node, std::string name = {});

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
  void ReadPaths(const engine::Json& table);
  void LoadBaseNode(size_t position);
  void Register(const TemplatePtr& loaded);
  engine::Node* NodePool();

  engine::Handle<engine::Node> GameElementPool;
  engine::Handle<engine::Node> nodePool_;
  std::map<std::string, TemplatePtr> elementBaseArray;
  std::map<std::string, std::deque<engine::Handle<engine::Node>>> elementPoolArray;
  std::vector<std::string> elementNameList;
  std::map<std::string, std::vector<NodeCallback>> workCallback;
  /// For each instance that is out with a return timer, that timer's name.
  std::map<const engine::Node*, std::string> returnTimers_;
  int index = 0;
};
