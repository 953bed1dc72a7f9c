/*
 * Plays levels to their result and checks what the player is paid and given. An advert is watched
 * through WatchAdvert, which returns before the reward has arrived, so the tests wait for a screen
 * or some seconds before they compare the saved gold with the amount read beforehand.
 */
#include <gtest/gtest.h>

#include "support/Journey.h"
#include "support/LevelPlay.h"

namespace {

// A save without any gold entry yields null, which counts as 0.
int GoldOf(Journey& game) {
  const Journey::Json gold = game.Saved("Gold");
  return gold.is_null() ? 0 : gold.get<int>();
}

void WatchAdvert(Journey& game, const std::string& button) {
  game.Tap(button);
  game.Tap("NoSDKGUI/Btn/RewardBtn");
}

TEST(Reward, AnAdvertTriplesTheGoldAndAnotherOpensTheGift) {
  Journey game;
  LevelPlay(game).PlayToResult();
  const int before = GoldOf(game);
  const int earned = std::stoi(game.Text("Info/Money/Text"));
  EXPECT_EQ(game.Text("ADBtn/Gold/Text"), std::to_string(3 * earned));
  WatchAdvert(game, "PlanB/ADBtn");
  game.Until("LevelRewardGUI");
  EXPECT_EQ(GoldOf(game), before + 3 * earned);

  const auto brush = game.Temp("LevelRewardBrushID").get<std::string>();
  EXPECT_FALSE(game.Active("Btn/Text_NoNeed"));
  // Compared with true because the entry may also be absent as long as the brush is locked.
  EXPECT_NE(game.Saved("UnlockItemColor" + brush), true);
  WatchAdvert(game, "HasBrush/ADBtn");
  game.Wait(3);
  game.Shot("brush");
  game.Tap("Brush/Info/Can/GetBtn");
  game.Until("StartGUI");
  EXPECT_EQ(game.Saved("UnlockItemColor" + brush), true);
}

TEST(Reward, CollectingJustAfterAnAdvertClosesPaysOnce) {
  Journey game;
  LevelPlay(game).PlayToResult();
  const int before = GoldOf(game);
  const int earned = std::stoi(game.Text("Info/Money/Text"));
  WatchAdvert(game, "PlanB/ADBtn");
  // The advert has closed and its reward is on its way: that alone is paid.
  game.Tap("PlanB/BackBtn");
  game.Wait(3);
  // With 20 earned the gold grows by 60; paying for the back button as well would add more.
  EXPECT_EQ(GoldOf(game), before + 3 * earned);
}

TEST(Reward, ANewDayBringsItsGarment) {
  Journey game;
  LevelPlay play(game);
  // The garment may come after any of up to three levels. The loop stops while its reward screen
  // is still open, since the checks below need it.
  for (int level = 1; level <= 3; ++level) {
    play.PlayToResult();
    play.Collect();
    if (game.Active("Cloth/Info/Can")) break;
    EXPECT_TRUE(game.Active("Cloth/Info/Cant"));
    play.LeaveReward();
  }
  ASSERT_TRUE(game.Active("Cloth/Info/Can"));
  EXPECT_FALSE(game.Active("Cant/HasBrush"));
  game.Wait(1);
  game.Shot("garment");
  const auto garment = game.Temp("LevelRewardClothID").get<std::string>();
  play.LeaveReward();
  EXPECT_EQ(game.Saved("UnlockItemCloth" + garment), true);
}

}  // namespace
