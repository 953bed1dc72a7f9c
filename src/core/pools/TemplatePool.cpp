#include "core/pools/TemplatePool.h"

#include "core/config/ConfigManager.h"
#include "core/config/Table.h"
#include "core/timers/TimerManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

using engine::Node;

void TemplatePool::Open(std::string table, Node* shelf) {
  shelf_ = shelf;
  SC::GetC<ConfigManager>()->AddLoadArray(std::move(table), {this, &TemplatePool::ReadPaths},
                                          TableShape::List);
}

void TemplatePool::ReadPaths(const engine::Json& table) {
  for (const engine::Json& row : table) elementNameList.push_back(RowText(row, "Path"));
  LoadBaseNode(0);
}

void TemplatePool::LoadBaseNode(size_t position) {
  if (position >= elementNameList.size()) return;
  const auto arrived = [this, position](const TemplatePtr& loaded) {
    if (loaded) {
      Register(loaded);
    } else {
      engine::LogError("{}{}", failText_, elementNameList[position]);
    }
    LoadBaseNode(position + 1);
  };
  SC::GetC<ResourceManager>()->LoadAssetBundle(elementNameList[position], {this, arrived},
                                               engine::Pace::Soon);
}

void TemplatePool::Register(const TemplatePtr& loaded) {
  if (!elementBaseArray.emplace(loaded->Name(), loaded).second) {
    return engine::LogError("two templates are named {}", loaded->Name());
  }
  const auto waiting = workCallback.extract(loaded->Name());
  if (!waiting) return;
  for (const NodeCallback& callback : waiting.mapped()) {
    if (Node* instance = loaded->Instantiate()) callback(instance);
  }
}

void TemplatePool::WaitFor(const std::string& name, NodeCallback callback) {
  workCallback[name].push_back(std::move(callback));
}

Node* TemplatePool::GetOneInstance(const std::string& name) {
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

void TemplatePool::ThrowIntoPool(Node* node, std::string name) {
  if (!node) return;
  if (name.empty()) name = node->Name();
  if (constexpr std::string_view kSuffix = "(Clone)"; name.ends_with(kSuffix)) {
    name.resize(name.size() - kSuffix.size());
    node->SetName(name);
  }
  returnTimers_.erase(node);
  node->SetActive(false);
  node->SetParent(shelf_);
  auto& pooled = elementPoolArray[name];
  if (std::ranges::count(pooled, node, &engine::Handle<Node>::Get) == 0) pooled.push_back(node);
}

void TemplatePool::ReturnAfter(float seconds, Node* instance, engine::Callback<> returned) {
  const std::string timer = owner_ + std::to_string(index++);
  returnTimers_[instance] = timer;
  const auto recover = [this, timer, returned, instance = engine::Handle(instance)] {
    // An instance that came back early may be in someone else's hands by now.
    const auto due = returnTimers_.find(instance);
    if (due != returnTimers_.end() && due->second == timer) ThrowIntoPool(instance, {});
    returned();
  };
  SC::GetC<TimerManager>()->CreateDelayTimeOneNormal(timer, seconds, {this, recover});
}
