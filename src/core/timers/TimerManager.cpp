/*
 * Drives the timer channels and a list of frame callbacks from a single AddTime per frame. The
 * creating methods narrow down to CreateTimeOne on the channel that the timer type selects, and
 * each channel has its own clock, pause and names, so the same name may run in two channels at
 * once. Frame callbacks here belong to no channel and run even when the channels are paused.
 */
#include "core/timers/TimerManager.h"

#include <algorithm>

void TimerManager::AddTime(float dt) {
  for (TimerCount& channel : mTimerDic) channel.AddTime(dt);
  // Erasing comes after the channels, so a removal asked for by a timer's callback already counts
  // in this tick. One asked for by a frame callback waits for the next, and its target may still
  // run once more.
  for (const RunActionParam& callback : mDeleteCallback) std::erase(mFrameCallback, callback);
  mDeleteCallback.clear();
  for (size_t i = 0; i < mFrameCallback.size(); ++i) mFrameCallback[i]();
}

float TimerManager::GetTimeNow() const {
  // Follows the NoStop channel alone, so pausing that channel would halt the game clock as well.
  // The time is kept as a double and narrowed only for the caller.
  return static_cast<float>(mTimerDic[size_t(TimerType::NoStop)].TimeNow());
}

void TimerManager::CreateDelayTimeOne(TimerType timerType, std::string strTimerName, float interval,
                                      RunActionParam callback) {
  // The count of 1 makes the channel queue the timer's removal at its first firing.
  Channel(timerType).CreateTimeOne(std::move(strTimerName), 1, interval, std::move(callback));
}

void TimerManager::CreateDelayTimeOneNormal(std::string strTimerName, float interval,
                                            RunActionParam callback) {
  CreateDelayTimeOne(TimerType::Normal, std::move(strTimerName), interval, std::move(callback));
}

void TimerManager::CreateRepeateTimeOne(TimerType timerType, std::string strTimerName, int count,
                                        float interval, RunActionParam callback, bool atOnce) {
  CreateRepeateTimeOneWithCallback(timerType, std::move(strTimerName), count, interval,
                                   std::move(callback), atOnce, {});
}

void TimerManager::CreateRepeateTimeOneNormal(std::string strTimerName, int count, float interval,
                                              RunActionParam callback, bool atOnce) {
  CreateRepeateTimeOne(TimerType::Normal, std::move(strTimerName), count, interval,
                       std::move(callback), atOnce);
}

void TimerManager::CreateRepeateTimeOneWithCallback(TimerType timerType, std::string strTimerName,
                                                    int count, float interval,
                                                    RunActionParam callback, bool atOnce,
                                                    RunActionParam lastCallback) {
  Channel(timerType).CreateTimeOne(std::move(strTimerName), count, interval, std::move(callback),
                                   atOnce, std::move(lastCallback));
}

void TimerManager::RemoveTimer(TimerType timerType, std::string key) {
  Channel(timerType).RemoveTimer(std::move(key));
}

void TimerManager::PauseOneTimer(TimerType timerType, std::string_view strTimerName) {
  Channel(timerType).PauseOneTimer(strTimerName);
}

void TimerManager::ContinueOneTimer(TimerType timerType, std::string_view strTimerName) {
  Channel(timerType).ContinueOneTimer(strTimerName);
}

void TimerManager::AddFrameCallback(const RunActionParam& callback) {
  if (std::ranges::count(mFrameCallback, callback) == 0) mFrameCallback.push_back(callback);
}

void TimerManager::RemoveFrameCallback(const RunActionParam& callback) {
  // Erasing here could shift the list under the loop in AddTime, which would then skip a callback.
  mDeleteCallback.push_back(callback);
}
