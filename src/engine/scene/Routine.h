#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

/// What a routine waits for: `co_await Wait::Seconds(0.5f);`
struct Wait {
  static Wait NextFrame() { return {}; }
  /// Of scaled time, and at least until the next frame.
  static Wait Seconds(float seconds) { return {.seconds = seconds}; }
  /// After this frame's drawing.
  static Wait EndOfFrame() { return {.endOfFrame = true}; }
  /// Asked once a frame, from the next one on.
  static Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

  float seconds = 0;
  bool endOfFrame = false;
  std::function<bool()> condition;
};

/// The result of a coroutine that spans frames; hand it to Component::StartRoutine. Write routines
/// as member functions that take their arguments by value: a lambda's captures would dangle.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(const Wait& next) {
      wait = next;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }

    Wait wait;
  };

  Routine(Routine&& other) : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  void Resume() { frame_.resume(); }
  bool Done() const { return frame_.done(); }
  Wait& Waiting() { return frame_.promise().wait; }

 private:
  using Frame = std::coroutine_handle<promise_type>;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

}  // namespace engine
