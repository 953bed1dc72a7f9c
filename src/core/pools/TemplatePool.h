#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/assets/ResourceManager.h"
#include "core/pools/NodeCallback.h"

/// Templates by name and their spare instances: what the element pool and the particle pool share.
class TemplatePool : public engine::Tracked {
 public:
  /// `owner` begins the names of return timers, and `failText` the log line for an archive that
  /// lacks its template.
  TemplatePool(std::string owner, std::string failText)
      : owner_(std::move(owner)), failText_(std::move(failText)) {}

  /// Queues the table of template paths for start-up. Spare instances wait below `shelf`.
  void Open(std::string table, engine::Node* shelf);

  bool IsLoaded(const std::string& name) const { return elementBaseArray.contains(name); }
  /// `callback` gets a new instance when the template arrives.
  void WaitFor(const std::string& name, NodeCallback callback);
  /// The oldest spare instance, activated where it lies, or a new one at the top level. Null when
  /// the template is not loaded or is faulty.
  engine::Node* GetOneInstance(const std::string& name);
  /// Deactivates the node and pools it under `name`, or else under its own name. "(Clone)" is cut
  /// off either. Null does nothing.
  void ThrowIntoPool(engine::Node* node, std::string name);
  /// Takes the instance back after `seconds` of the Normal channel, unless it has come back
  /// earlier, and then calls `returned`.
  void ReturnAfter(float seconds, engine::Node* instance, engine::Callback<> returned);

 private:
  void ReadPaths(const engine::Json& table);
  void LoadBaseNode(size_t position);
  void Register(const TemplatePtr& loaded);

  std::string owner_;
  std::string failText_;
  engine::Handle<engine::Node> shelf_;
  std::vector<std::string> elementNameList;
  std::map<std::string, TemplatePtr> elementBaseArray;
  std::map<std::string, std::deque<engine::Handle<engine::Node>>> elementPoolArray;
  std::map<std::string, std::vector<NodeCallback>> workCallback;
  /// For each instance that is out with a return timer, that timer's name.
  std::map<const engine::Node*, std::string> returnTimers_;
  int index = 0;
};
