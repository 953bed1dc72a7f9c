#pragma once

#include <string>

#include "engine/base/Callback.h"

/// What a timer calls. It carries its own arguments, and with a target it is dropped with that.
using RunActionParam = engine::Callback<>;

/// One named timer. Times are seconds of its channel's clock.
struct TimerOne {
  static constexpr int kEndless = -1;

  std::string mStrTimerName;
  int mCount = 1;
  float mInterval = 0;
  RunActionParam mCallback;
  /// Called when the timer is removed, but not when another of its name replaces it.
  RunActionParam mLastCallback;

  int curCount = 0;
  /// Of the last firing, or of the creation.
  double lastTime = 0;
  /// Added to the next period: minus the last overshoot, and minus what had passed before a pause.
  double timeLeft = 0;
  bool mPause = false;
};
