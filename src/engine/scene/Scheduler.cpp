/*
 * Runs delayed calls and coroutines in two passes a frame. Advance counts the time down and runs
 * what is due; EndFrame resumes the routines that wait for the frame's end and then moves the
 * frame number on. Callbacks may add, cancel or stop entries during a pass, so removal waits until
 * the walk is over.
 */
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

/// Keeps a wait of n whole frames from taking n + 1 through rounding.
constexpr float kTolerance = 1e-5f;

}  // namespace

void Scheduler::CallAfter(float seconds, Callback<> callback, const Component* owner) {
  calls_.push_back({seconds, std::move(callback), owner});
}

void Scheduler::CancelCalls(const Component& owner, const std::optional<Callback<>>& which) {
  for (Call& call : calls_) {
    if (call.owner == &owner && (!which || call.callback == *which)) call.callback = nullptr;
  }
}

void Scheduler::StartRoutine(Routine routine, const Component& owner) {
  routines_.push_back({std::move(routine), &owner, frame_});
  // Stored before it runs, so that StopRoutines can reach it even from inside its own first
  // stretch.
  routines_.back().routine.Resume();
}

void Scheduler::StopRoutines(const Component& owner) {
  for (Running& running : routines_) running.stopped |= running.owner == &owner;
}

void Scheduler::Advance(float seconds) {
  auto call = calls_.begin();
  // The count is taken beforehand, so calls added by a callback wait for the next pass.
  for (size_t left = calls_.size(); left > 0; --left, ++call) {
    call->remaining -= seconds;
    if (call->remaining <= kTolerance) std::exchange(call->callback, nullptr)();
  }
  calls_.remove_if([](const Call& done) { return !done.callback; });

  for (Running& running : routines_) {
    Wait& wait = running.routine.Waiting();
    if (running.stopped || running.routine.Done()) continue;
    // A routine started during this frame carries its number and sits out this pass, so even
    // Seconds(0) resumes a frame later.
    if (running.frame == frame_ || wait.endOfFrame) continue;
    wait.seconds -= seconds;
    if (wait.seconds > kTolerance || (wait.condition && !wait.condition())) continue;
    running.frame = frame_;
    running.routine.Resume();
  }
}

void Scheduler::EndFrame() {
  auto running = routines_.begin();
  for (size_t left = routines_.size(); left > 0; --left, ++running) {
    if (running->stopped || running->routine.Done()) continue;
    if (running->routine.Waiting().endOfFrame) running->routine.Resume();
  }
  routines_.remove_if([](const Running& r) { return r.stopped || r.routine.Done(); });
  ++frame_;
}

}  // namespace engine
