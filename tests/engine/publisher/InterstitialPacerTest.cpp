/*
 * Walks one pacer through a session on a hand-fed clock, so later checks depend on the calls
 * before them.
 */
#include "engine/publisher/InterstitialPacer.h"

#include <gtest/gtest.h>

TEST(InterstitialPacer, WaitsForTimeOrGamesAndAfterARewardedVideo) {
  engine::InterstitialPacer pacer;
  pacer.pacing = {10, 30, 2, -1};
  EXPECT_FALSE(pacer.IsDue(9));
  EXPECT_TRUE(pacer.IsDue(10));

  pacer.InterstitialEnded(20);
  pacer.GameEnded();
  EXPECT_FALSE(pacer.IsDue(49));
  EXPECT_TRUE(pacer.IsDue(50));
  // A second finished game makes it due before the 30 seconds are up; the next interstitial clears
  // that count.
  pacer.GameEnded();
  EXPECT_TRUE(pacer.IsDue(21));
  pacer.InterstitialEnded(22);
  EXPECT_FALSE(pacer.IsDue(23));

  pacer.RewardedEnded(60);
  EXPECT_TRUE(pacer.IsDue(60));
  pacer.pacing.secondsAfterRewarded = 5;
  EXPECT_FALSE(pacer.IsDue(64));
  EXPECT_TRUE(pacer.IsDue(65));
}
