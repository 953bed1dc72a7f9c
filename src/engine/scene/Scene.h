#pragma once

#include <array>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace engine {

/// The points of a frame at which the engine's systems work, in order. Starts and updates follow
/// Input, delayed calls and routines follow Loads, late updates follow Ik, and end-of-frame
/// routines and deferred destruction follow Drawing.
enum class Phase { Input, Loads, Tweens, Animation, Ik, Layout, Painting, Drawing };

/// The tree of nodes, its clock and its frame. One scene exists at a time.
class Scene {
 public:
  Scene();
  /// Destroys the nodes, with their hooks, and then the services, latest first.
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  static Scene& Current();
  static bool Exists();

  /// Runs one frame that lasts `seconds` of real time.
  void Step(float seconds);
  /// Announced once a frame; listen with `Scene::Current().On(Phase::Ik).Add({this, &X::Solve})`.
  Event<>& On(Phase phase) { return phases_[int(phase)]; }

  /// Seconds, multiplied by the time scale unless named unscaled.
  float DeltaTime() const { return unscaledDelta_ * timeScale_; }
  float UnscaledDeltaTime() const { return unscaledDelta_; }
  double Time() const { return time_; }
  double UnscaledTime() const { return unscaledTime_; }
  long FrameCount() const { return frameCount_; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }

  std::vector<Node*> TopLevel() const { return root_->Children(); }
  /// Every node, depth first.
  std::vector<Node*> Nodes(Search search = Search::Active) const;
  /// The first active node anywhere whose scene path ends with this name or path; or null.
  Node* Find(std::string_view path) const;
  Node* FindWithTag(std::string_view tag) const;
  template <class T>
  T* FindComponent() const {
    return root_->GetInChildren<T>();
  }

  /// The scene's one T, default-constructed on first use: the home of a system's state.
  template <class T>
  T& Service() {
    for (const auto& [type, service] : services_) {
      if (type == typeid(T)) return *static_cast<T*>(service.get());
    }
    const auto service = std::make_shared<T>();
    services_.emplace_back(typeid(T), service);
    return *service;
  }

  Scheduler& GetScheduler() { return scheduler_; }

 private:
  friend class Component;
  friend class Node;

  void Enlist(Component& component);
  void StartNewcomers();
  void UpdateAll(void (Component::*hook)());
  void Bury();

  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
  std::array<Event<>, int(Phase::Drawing) + 1> phases_;
  Scheduler scheduler_;
  std::unique_ptr<Node> root_;
  /// In the order enabled; those that stopped running leave at the end of the frame.
  std::vector<Handle<Component>> running_;
  std::vector<Handle<Component>> newcomers_;
  std::vector<Callback<>> doomed_;
  /// Destroyed nodes and components, kept to the end of the frame for the code still inside them.
  std::vector<std::shared_ptr<void>> remains_;

  float unscaledDelta_ = 0;
  float timeScale_ = 1;
  double time_ = 0;
  double unscaledTime_ = 0;
  long frameCount_ = 0;
};

}  // namespace engine
