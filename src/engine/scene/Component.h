#pragma once

#include <memory>
#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Routine.h"

namespace engine {

class Fields;
class Node;

/// Behaviour attached to a node, which owns it.
///
/// When a subtree becomes active, all its new components are created, parents first, and then all
/// are enabled. Each starts before its first update, and before the drawing of the frame in which
/// it was enabled.
class Component : public Tracked {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  /// Not yet there in the constructor.
  Node* GetNode() const { return node_; }
  /// The class name without its namespace.
  std::string TypeName() const;

  /// The component's own switch.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active in the hierarchy.
  bool IsRunning() const { return running_; }

  /// Removes the component at the end of the frame.
  void Destroy();
  /// Handles read as null at once; the memory stays until the end of the frame.
  void DestroyNow();

  /// After that much scaled time, also while the node is inactive; dropped with the component.
  void CallAfter(float seconds, Callback<> callback);
  void CancelCall(const Callback<>& callback);
  void CancelCalls();

  /// Runs the routine up to its first wait. It stops when the node becomes inactive, and does not
  /// start on an inactive one.
  void StartRoutine(Routine routine);
  void StopRoutines();

  /// Declares what templates can set and bind, and what a copy takes over. An override first calls
  /// its base's, when that declares anything.
  virtual void Describe(Fields&) {}

 protected:
  /// On a copy, once its declared fields are in place, before it is created.
  virtual void OnCopied(const Component& /*original*/) {}
  /// When the node first becomes active, whether or not the component is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only for a component that was created.
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class Scene;

  void CreateIfDue();
  void FollowActivity();
  void Retire();

  Node* node_ = nullptr;
  Factory factory_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool listed_ = false;
  bool retired_ = false;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

}  // namespace engine
