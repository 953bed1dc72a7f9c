#pragma once

#include <optional>

#include "engine/base/Math.h"

union SDL_Event;

namespace engine {

class Window;

/// Reports a window's events to `Input`. The mouse is the first finger, and its wheel two fingers
/// that pinch about the mouse and press nothing.
class WindowEvents {
 public:
  explicit WindowEvents(const Window& window) : window_(window) {}

  /// Once a frame. False when the player has asked to quit.
  bool Pump(float seconds);

 private:
  struct Pinch {
    Vec2 centre;
    /// From the centre to each finger, in pixels.
    float reach;
    float idleSeconds = 0;
  };

  void Report(const SDL_Event& event);
  void ReportMouse(const SDL_Event& event);
  void TurnWheel(float notches);
  void EndPinch();

  const Window& window_;
  Vec2 mouse_{0};
  bool mouseDown_ = false;
  std::optional<Pinch> pinch_;
};

}  // namespace engine
