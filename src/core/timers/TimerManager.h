#pragma once

#include <array>

#include "core/registry/Singleton.h"
#include "core/timers/TimerCount.h"
#include "core/types/TimerType.h"

/// The game's named timers and its clock. TimerCount tells when creations and removals take
/// effect. Times are seconds; a count of -1 is endless.
class TimerManager : public Singleton<TimerManager> {
 public:
  /// One tick: the channels in their order, then the frame callbacks.
  void AddTime(float dt);
  /// The game clock.
  float GetTimeNow() const;
  TimerCount& Channel(TimerType timerType) { return mTimerDic.at(size_t(timerType)); }

  void CreateDelayTimeOne(TimerType timerType, std::string strTimerName, float interval,
                          RunActionParam callback);
  void CreateDelayTimeOneNormal(std::string strTimerName, float interval, RunActionParam callback);
  void CreateRepeateTimeOne(TimerType timerType, std::string strTimerName, int count,
                            float interval, RunActionParam callback, bool atOnce = false);
  void CreateRepeateTimeOneNormal(std::string strTimerName, int count, float interval,
                                  RunActionParam callback, bool atOnce = false);
  void CreateRepeateTimeOneWithCallback(TimerType timerType, std::string strTimerName, int count,
                                        float interval, RunActionParam callback, bool atOnce,
                                        RunActionParam lastCallback);

  void RemoveTimer(TimerType timerType, std::string key);
  void RemoveTimer(std::string key) { RemoveTimer(TimerType::Normal, std::move(key)); }
  void RemoveTimer(TimerType timerType) { Channel(timerType).RemoveTimer(); }

  void PauseTimer(TimerType timerType) { Channel(timerType).Pause(); }
  void ContinueTimer(TimerType timerType) { Channel(timerType).Continue(); }
  void StopTimerNormal() { PauseTimer(TimerType::Normal); }
  void ContinueNormal() { ContinueTimer(TimerType::Normal); }
  void PauseOneTimer(TimerType timerType, std::string_view strTimerName);
  void ContinueOneTimer(TimerType timerType, std::string_view strTimerName);

  /// Takes effect at once, unless an equal callback is there.
  void AddFrameCallback(const RunActionParam& callback);
  /// Takes effect at the next tick, even if the callback is added again before that.
  void RemoveFrameCallback(const RunActionParam& callback);

 private:
  std::array<TimerCount, 3> mTimerDic;
  std::vector<RunActionParam> mFrameCallback;
  std::vector<RunActionParam> mDeleteCallback;
};
