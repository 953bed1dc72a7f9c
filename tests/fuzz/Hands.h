#pragma once

#include "engine/base/Math.h"

class Session;

/// Gestures through the real input path, in screen pixels. Each ends with every finger lifted.
class Hands {
 public:
  /// The way of one finger.
  struct Line {
    engine::Vec2 from, to;
  };

  explicit Hands(Session& session) : session_(session) {}

  void Tap(engine::Vec2 point);
  /// An `interrupted` drag is cancelled instead of lifted, as when the window loses the focus.
  void Drag(Line line, int frames, bool interrupted = false);
  /// Two fingers come down `lag` frames apart, move together, and lift `lag` frames apart. Lines
  /// without length make it a tap on two places at once.
  void Pinch(Line first, Line second, int frames, int lag);

 private:
  void Frames(int count);

  Session& session_;
};
