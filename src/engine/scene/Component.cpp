/*
 * Drives a component's life from three inputs: its own switch, its node's activity and its
 * retirement. FollowActivity compares them with `running_` and calls OnEnable or OnDisable only on
 * a change, so it can be called repeatedly.
 */
#include "engine/scene/Component.h"

#include "engine/base/TypeName.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

Scheduler& CurrentScheduler() { return Scene::Current().GetScheduler(); }

}  // namespace

std::string Component::TypeName() const { return engine::TypeName(typeid(*this)); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (node_) FollowActivity();
}

void Component::Destroy() { Scene::Current().doomed_.push_back({this, &Component::DestroyNow}); }

void Component::DestroyNow() {
  if (retired_) return;
  Retire();
  node_->Release(*this);
}

void Component::CallAfter(float seconds, Callback<> callback) {
  if (!retired_) CurrentScheduler().CallAfter(seconds, std::move(callback), this);
}

void Component::CancelCall(const Callback<>& callback) {
  CurrentScheduler().CancelCalls(*this, callback);
}

void Component::CancelCalls() { CurrentScheduler().CancelCalls(*this); }

void Component::StartRoutine(Routine routine) {
  if (retired_ || !node_->IsActiveInHierarchy()) return;
  CurrentScheduler().StartRoutine(std::move(routine), *this);
}

void Component::StopRoutines() { CurrentScheduler().StopRoutines(*this); }

void Component::CreateIfDue() {
  if (created_ || retired_ || !node_->IsActiveInHierarchy()) return;
  created_ = true;
  OnCreate();
}

void Component::FollowActivity() {
  const bool active = !retired_ && node_->IsActiveInHierarchy();
  if (!active) StopRoutines();
  if (running_ == (created_ && enabled_ && active)) return;
  // Flipped before the callbacks, so that a nested call from one of them sees the new state.
  running_ = !running_;
  if (running_) {
    Scene::Current().Enlist(*this);
    OnEnable();
  } else {
    OnDisable();
  }
}

// `retired_` is set first, which makes FollowActivity treat the component as inactive: routines
// stop and OnDisable runs before OnDestroy. A second call does nothing.
void Component::Retire() {
  if (std::exchange(retired_, true)) return;
  FollowActivity();
  if (created_) OnDestroy();
  CancelCalls();
  Expire();
}

}  // namespace engine
