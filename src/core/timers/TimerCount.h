#pragma once

#include <string_view>
#include <vector>

#include "core/timers/TimerOne.h"

/// One channel of timers with its own clock. Removals and then creations take effect at the start
/// of the next tick, so a callback may do either; a timer fires at most once a tick, when more than
/// its interval has passed.
class TimerCount {
 public:
  /// 1, 2 ... 25534, 0, 1 ..., to make timer names unique.
  static int GetIndex();

  void AddTime(float dt);
  double TimeNow() const { return timeNow; }
  void Pause() { pause = true; }
  void Continue() { pause = false; }

  /// Replaces a timer of the same name. With `atOnce` the first period counts from clock time 0.
  void CreateTimeOne(std::string strTimerName, int count, float interval, RunActionParam callback,
                     bool atOnce = false, RunActionParam lastCallback = {});
  /// Stops the running timer of that name; one created since the last tick still starts.
  void RemoveTimer(std::string key);
  /// Stops every timer, those that have not started too.
  void RemoveTimer();

  /// Null when it is not running or is to be removed. Good until the next tick.
  const TimerOne* GetTimeOne(std::string_view strTimerName) const;
  bool TimeIsRun(std::string_view strTimerName) const;
  void PauseOneTimer(std::string_view strTimerName);
  void ContinueOneTimer(std::string_view strTimerName);

  /// Runs after the timers of every tick.
  void AddFrameCallback(RunActionParam callback);
  void RemoveFrameCallback(const RunActionParam& callback);

 private:
  void AddDeleteTimer();
  void CheckTimer();
  bool IsQueuedForRemoval(std::string_view name) const;

  double timeNow = 0;
  bool pause = false;
  std::vector<TimerOne> dicRunTeam;
  std::vector<TimerOne> dicAddTeam;
  std::vector<std::string> dicDeleteKey;
  std::vector<RunActionParam> frameCallbackList;
};
