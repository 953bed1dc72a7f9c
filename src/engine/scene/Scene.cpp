/*
 * Owns the node tree and drives it one frame at a time. Step advances the clocks, then alternates
 * phase events with component hooks and scheduler passes, starting newly enlisted components at
 * three points along the way. Enlist feeds the lists that these passes walk, and Bury clears them
 * of stopped components at the end. Hooks may add to the lists during a walk, so the loops go by
 * index.
 */
#include "engine/scene/Scene.h"

namespace engine {
namespace {

Scene* current = nullptr;

}  // namespace

Scene::Scene() : root_(new Node) {
  Require(!current, "a scene exists already");
  current = this;
}

Scene::~Scene() {
  while (root_->ChildCount() > 0) root_->Child(root_->ChildCount() - 1)->DestroyNow();
  scheduler_ = {};
  remains_.clear();
  phases_ = {};
  while (!services_.empty()) {
    // Out of the list first, so that a destructor that asks for a service finds a sound list.
    const auto last = std::move(services_.back());
    services_.pop_back();
  }
  current = nullptr;
}

Scene& Scene::Current() {
  if (!current) Fail("there is no scene");
  return *current;
}

bool Scene::Exists() { return current; }

void Scene::Step(float seconds) {
  unscaledDelta_ = seconds;
  unscaledTime_ += seconds;
  time_ += DeltaTime();
  ++frameCount_;

  On(Phase::Input)();
  StartNewcomers();
  UpdateAll(&Component::Update);
  On(Phase::Loads)();
  scheduler_.Advance(DeltaTime());
  On(Phase::Tweens)();
  StartNewcomers();
  On(Phase::Animation)();
  On(Phase::Ik)();
  UpdateAll(&Component::LateUpdate);
  StartNewcomers();
  On(Phase::Layout)();
  On(Phase::Painting)();
  On(Phase::Drawing)();
  scheduler_.EndFrame();
  Bury();
}

std::vector<Node*> Scene::Nodes(Search search) const {
  std::vector<Node*> nodes = root_->Subtree(search);
  nodes.erase(nodes.begin());
  return nodes;
}

Node* Scene::Find(std::string_view path) const {
  const std::string_view last = path.substr(path.rfind('/') + 1);
  const std::string ending = "/" + std::string(path);
  for (Node* node : Nodes()) {
    // The leading slashes hold the match to whole names: "b/c" finds "a/b/c" but not "ab/c".
    if (node->Name() == last && ("/" + node->Path()).ends_with(ending)) return node;
  }
  return nullptr;
}

Node* Scene::FindWithTag(std::string_view tag) const {
  for (Node* node : Nodes()) {
    if (node->Tag() == tag) return node;
  }
  return nullptr;
}

void Scene::Enlist(Component& component) {
  // The mark outlasts a stop until Bury, so a component stopped and resumed within a frame is not
  // listed twice.
  if (!std::exchange(component.listed_, true)) running_.emplace_back(&component);
  if (!component.started_) newcomers_.emplace_back(&component);
}

void Scene::StartNewcomers() {
  for (size_t i = 0; i < newcomers_.size(); ++i) {
    Component* component = newcomers_[i];
    if (!component || !component->running_ || component->started_) continue;
    // Set before the call, so that enlisting again from OnStart does not queue a second start.
    component->started_ = true;
    component->OnStart();
  }
  newcomers_.clear();
}

void Scene::UpdateAll(void (Component::*hook)()) {
  for (size_t i = 0; i < running_.size(); ++i) {
    Component* component = running_[i];
    if (component && component->running_ && component->started_) (component->*hook)();
  }
}

void Scene::Bury() {
  for (size_t i = 0; i < doomed_.size(); ++i) doomed_[i]();
  doomed_.clear();
  std::erase_if(running_, [](Component* component) {
    if (component) component->listed_ = component->running_;
    return !component || !component->listed_;
  });
  // Taken out of the member first: a destructor that adds to it fills a fresh list, which waits
  // for the next frame's end.
  const auto remains = std::exchange(remains_, {});
}

}  // namespace engine
