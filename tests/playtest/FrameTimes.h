#pragma once

#include <functional>

/// In milliseconds of real time.
struct FrameTimes {
  double median = 0;
  double worst = 0;
  /// The median frame's work without its drawing.
  double logic = 0;
  /// The median time for one textured quad over the whole screen.
  double fill = 0;
};

/// Runs `step`, which draws nothing, and draws the scene to completion, `count` times.
FrameTimes TimeFrames(int count, const std::function<void()>& step);
