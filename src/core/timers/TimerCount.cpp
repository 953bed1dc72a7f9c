/*
 * Runs one channel's named timers against a clock that only AddTime moves. Creations and removals
 * wait in queues, which a tick empties before it looks for due timers, so the running list keeps
 * its shape while those are called. Frame callbacks come last. A name has at most one timer
 * waiting to start and one running.
 */
#include "core/timers/TimerCount.h"

#include <algorithm>

namespace {

auto Named(auto& timers, std::string_view name) {
  return std::ranges::find(timers, name, &TimerOne::mStrTimerName);
}

void Put(std::vector<TimerOne>& timers, TimerOne timer) {
  const auto same = Named(timers, timer.mStrTimerName);
  (same == timers.end() ? timers.emplace_back() : *same) = std::move(timer);
}

}  // namespace

int TimerCount::GetIndex() {
  constexpr int kIndexCount = 25535;
  static int index = 0;
  return index = (index + 1) % kIndexCount;
}

void TimerCount::AddTime(float dt) {
  // A paused channel leaves its queues alone too: creations and removals asked for meanwhile wait
  // until it continues.
  if (pause) return;
  timeNow += dt;
  AddDeleteTimer();
  CheckTimer();
  for (size_t i = 0; i < frameCallbackList.size(); ++i) frameCallbackList[i]();
}

// With `atOnce`, a clock at 12 and an interval of 5, the timer fires at the next tick, and the
// overshoot of more than 7 makes it fire again the tick after, if its count allows.
void TimerCount::CreateTimeOne(std::string strTimerName, int count, float interval,
                               RunActionParam callback, bool atOnce, RunActionParam lastCallback) {
  Put(dicAddTeam, {.mStrTimerName = std::move(strTimerName),
                   .mCount = count,
                   .mInterval = interval,
                   .mCallback = std::move(callback),
                   .mLastCallback = std::move(lastCallback),
                   .lastTime = atOnce ? 0 : timeNow});
}

void TimerCount::RemoveTimer(std::string key) { dicDeleteKey.push_back(std::move(key)); }

void TimerCount::RemoveTimer() {
  // Timers that have not started go without their last callback; running ones get it when the
  // queue is handled.
  dicAddTeam.clear();
  for (const TimerOne& timer : dicRunTeam) RemoveTimer(timer.mStrTimerName);
}

const TimerOne* TimerCount::GetTimeOne(std::string_view strTimerName) const {
  const auto timer = Named(dicRunTeam, strTimerName);
  return timer == dicRunTeam.end() || IsQueuedForRemoval(strTimerName) ? nullptr : &*timer;
}

bool TimerCount::TimeIsRun(std::string_view strTimerName) const {
  return Named(dicRunTeam, strTimerName) != dicRunTeam.end();
}

void TimerCount::PauseOneTimer(std::string_view strTimerName) {
  const auto timer = Named(dicRunTeam, strTimerName);
  if (timer == dicRunTeam.end() || timer->mPause) return;
  timer->mPause = true;
  // Banks the time already run: paused 0.5 s after `lastTime`, a fresh timer holds -0.5, and
  // ContinueOneTimer restarts from the current time, so the pause itself is not counted.
  timer->timeLeft += timer->lastTime - timeNow;
}

void TimerCount::ContinueOneTimer(std::string_view strTimerName) {
  const auto timer = Named(dicRunTeam, strTimerName);
  if (timer == dicRunTeam.end() || !timer->mPause) return;
  timer->mPause = false;
  timer->lastTime = timeNow;
}

void TimerCount::AddFrameCallback(RunActionParam callback) {
  frameCallbackList.push_back(std::move(callback));
}

void TimerCount::RemoveFrameCallback(const RunActionParam& callback) {
  const auto found = std::ranges::find(frameCallbackList, callback);
  if (found != frameCallbackList.end()) frameCallbackList.erase(found);
}

void TimerCount::AddDeleteTimer() {
  // A last-callback may queue further names.
  for (size_t i = 0; i < dicDeleteKey.size(); ++i) {
    const auto timer = Named(dicRunTeam, dicDeleteKey[i]);
    if (timer == dicRunTeam.end()) continue;
    timer->mLastCallback();
    dicRunTeam.erase(timer);
  }
  dicDeleteKey.clear();
  for (TimerOne& timer : dicAddTeam) Put(dicRunTeam, std::move(timer));
  dicAddTeam.clear();
}

void TimerCount::CheckTimer() {
  for (TimerOne& timer : dicRunTeam) {
    if (timer.mPause || IsQueuedForRemoval(timer.mStrTimerName)) continue;
    const double elapsed = timeNow - timer.lastTime - timer.timeLeft;
    if (elapsed <= timer.mInterval) continue;
    // The removal is queued before the callback runs, so a timer of the same name created there
    // starts after the old one is gone. A count of 0 ends after one firing, as 1 does.
    if (timer.mCount != TimerOne::kEndless && ++timer.curCount >= timer.mCount) {
      RemoveTimer(timer.mStrTimerName);
    }
    timer.mCallback();
    // Carries the overshoot: an interval of 1 that fires at 1.25 leaves -0.25, so the next firing
    // needs just over 0.75 s.
    timer.timeLeft = timer.mInterval - elapsed;
    timer.lastTime = timeNow;
  }
}

bool TimerCount::IsQueuedForRemoval(std::string_view name) const {
  return std::ranges::find(dicDeleteKey, name) != dicDeleteKey.end();
}
