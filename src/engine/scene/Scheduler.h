#pragma once

#include <list>
#include <optional>

#include "engine/base/Callback.h"
#include "engine/scene/Routine.h"

namespace engine {

class Component;

/// The scene's delayed calls and routines. Components reach it through their own operations.
class Scheduler {
 public:
  /// Never calls back in the pass that is running. `owner` may be null.
  void CallAfter(float seconds, Callback<> callback, const Component* owner = nullptr);
  /// Drops the owner's pending calls: all, or those equal to `which`.
  void CancelCalls(const Component& owner, const std::optional<Callback<>>& which = {});

  /// Runs the routine up to its first wait.
  void StartRoutine(Routine routine, const Component& owner);
  void StopRoutines(const Component& owner);

  /// Makes the calls and resumes the routines that are due, each in the order of their requests.
  void Advance(float seconds);
  /// Resumes the routines that wait for it.
  void EndFrame();

 private:
  struct Call {
    float remaining;
    Callback<> callback;
    const Component* owner;
  };
  struct Running {
    Routine routine;
    const Component* owner;
    /// The frame in which it last ran.
    long frame;
    bool stopped = false;
  };

  // Entries are only marked while a pass walks these, and removed after it.
  std::list<Call> calls_;
  std::list<Running> routines_;
  long frame_ = 0;
};

}  // namespace engine
