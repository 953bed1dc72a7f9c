#pragma once

#include <functional>
#include <vector>

/// In milliseconds of real time.
struct FrameTimes {
  double median = 0;
  double worst = 0;
  /// The median frame's work without its drawing.
  double logic = 0;
  /// The median time for one textured quad over the whole screen.
  double fill = 0;
  /// How long a player would have watched these frames, at no more than 60 a second.
  double total = 0;
};

/// Draws frames to completion, without multisampling, and times them.
class FrameTimer {
 public:
  /// One frame: `step`, which draws nothing, and then the scene's drawing.
  void Time(const std::function<void()>& step);
  /// All zero when there was no frame.
  FrameTimes Times() const;

 private:
  std::vector<double> logic_;
  std::vector<double> whole_;
};
