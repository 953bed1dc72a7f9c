/*
 * Moves the TimerManager's clock by hand, mostly in quarter seconds, and compares the notes its
 * callbacks leave with the expected label and time. Quarters are exact in binary floating point,
 * so the printed times have no rounding noise.
 */
#include <gmock/gmock.h>

#include "core/timers/TimerManager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TimerTest : public testing::Test {
 protected:
  // The clock is read when the action runs, not when Note is called, so each entry carries its
  // firing time.
  RunActionParam Note(std::string what) {
    return [this, what] { notes.push_back(fmt::format("{} {}", what, timers.GetTimeNow())); };
  }
  void Tick(int count, float seconds = 0.25f) {
    while (count-- > 0) timers.AddTime(seconds);
  }

  TimerManager timers;
  std::vector<std::string> notes;
};

TEST_F(TimerTest, FiresStrictlyAfterEachIntervalAndLeavesATickLater) {
  // The deadlines are 0.5, 1 and 1.5. A tick that lands exactly on one does not fire, hence 0.75,
  // 1.25 and 1.75.
  timers.CreateRepeateTimeOneWithCallback(TimerType::NoStop, "T", 3, 0.5f, Note("fire"), false,
                                          Note("last"));
  Tick(12);
  EXPECT_THAT(notes, ElementsAre("fire 0.75", "fire 1.25", "fire 1.75", "last 2"));
  EXPECT_FALSE(timers.Channel(TimerType::NoStop).TimeIsRun("T"));
}

TEST_F(TimerTest, CatchesUpOneFiringATickAfterALongFrame) {
  timers.CreateRepeateTimeOne(TimerType::NoStop, "T", -1, 1, Note("fire"));
  // One frame passes the deadlines 1, 2 and 3. They are worked off one a tick at 3.25, 3.5 and
  // 3.75; the deadline 4 then fires at 4.25.
  Tick(1, 3.25f);
  Tick(4);
  EXPECT_THAT(notes, ElementsAre("fire 3.25", "fire 3.5", "fire 3.75", "fire 4.25"));
}

TEST_F(TimerTest, WithinATickRemovalsComeBeforeCreationsAndTheLastCreationWins) {
  timers.CreateDelayTimeOne(TimerType::Battle, "Win", 0.3f, Note("running"));
  Tick(1);
  timers.CreateDelayTimeOne(TimerType::Battle, "Win", 0, Note("replaced"));
  timers.CreateDelayTimeOne(TimerType::Battle, "Win", 0, Note("new"));
  // Although called last, the removal hits the running timer and spares the creations queued
  // before it.
  timers.RemoveTimer(TimerType::Battle, "Win");
  Tick(3);
  EXPECT_THAT(notes, ElementsAre("new 0.5"));
}

TEST_F(TimerTest, ClearingAChannelFromACallbackStopsRunningAndPendingTimers) {
  timers.CreateDelayTimeOne(TimerType::Battle, "End", 0, [&] {
    timers.CreateDelayTimeOne(TimerType::Battle, "Pending", 0, Note("pending"));
    timers.RemoveTimer(TimerType::Battle);
  });
  timers.CreateDelayTimeOne(TimerType::Battle, "Due", 0, Note("due"));
  Tick(3);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(TimerTest, APauseOfATimerOrItsChannelDoesNotCount) {
  timers.CreateDelayTimeOne(TimerType::NoStop, "One", 1, Note("one"));
  timers.CreateDelayTimeOne(TimerType::Battle, "Channel", 1, Note("channel"));
  Tick(2);
  timers.PauseOneTimer(TimerType::NoStop, "One");
  timers.PauseTimer(TimerType::Battle);
  // Eight paused ticks last 2 seconds and move the deadline from 1 to 3, so the first tick beyond
  // it is 3.25.
  Tick(8);
  timers.ContinueOneTimer(TimerType::NoStop, "One");
  timers.ContinueTimer(TimerType::Battle);
  Tick(8);
  EXPECT_THAT(notes, ElementsAre("one 3.25", "channel 3.25"));
}

TEST_F(TimerTest, AFrameCallbackRunsOnceATickUntilRemoved) {
  const RunActionParam callback = Note("frame");
  timers.AddFrameCallback(callback);
  timers.AddFrameCallback(callback);
  Tick(1);
  timers.RemoveFrameCallback(callback);
  // Adding the callback again before the tick does not undo the removal.
  timers.AddFrameCallback(callback);
  Tick(1);
  EXPECT_THAT(notes, ElementsAre("frame 0.25"));
}

}  // namespace
