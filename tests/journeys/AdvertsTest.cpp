/*
 * Plays through the places that offer an advert, once for each advert back end, and compares the
 * saved gold or item after closing early and after watching to the end. Advert hides how the back
 * ends differ, so the reward test reads the same for all three. A separate test follows the
 * consent card and its switch across restarts.
 */
#include <gtest/gtest.h>

#include "support/Journey.h"
#include "support/LevelPlay.h"

namespace {

/// Asks for an advert with that button, and watches it to the end or closes it early.
void Advert(Journey& game, const std::string& backEnd, const std::string& button, bool watch) {
  // This back end gets its load, reward and close events from the test as native messages, and the
  // load has to come before the button is tapped.
  if (backEnd == "TarnSDK") game.Run("native RewardVideo;LoadSuccess");
  game.Wait(2);
  game.Tap(button);
  game.Wait(1);
  if (backEnd == "NoSDK") {
    game.Tap(watch ? "NoSDKGUI/Btn/RewardBtn" : "NoSDKGUI/Btn/CloseBtn");
  } else if (backEnd == "BrindleADSDK") {
    game.Wait(watch ? 5 : 0);
    game.Shot(watch ? "watched" : "playing");
    game.Tap(watch ? "Rewarded/Finished" : "Rewarded/Close");
  } else {
    // The reward is reported before the close; an advert closed early reports the close alone.
    if (watch) game.Run("native RewardVideo;GetReward");
    game.Wait(0.5f);
    game.Run("native RewardVideo;Close");
  }
  game.Wait(3);
}

int CloseInterstitial(Journey& game) {
  // Having no interstitial is a normal result here and counts as 0, so the caller can add up the
  // answers.
  if (!game.Active("Publisher/Interstitial")) return 0;
  game.Shot("interstitial");
  game.Tap("Interstitial/Close");
  return 1;
}

class EachBackEnd : public testing::TestWithParam<std::string> {};

TEST_P(EachBackEnd, EveryRewardComesOnceAndOnlyForAWatchedAdvert) {
  Journey game({.size = {1080, 2340},
                .set = {"AdSDK=" + GetParam(), "AnalyticsSDK=BrindleAnalysisSDK",
                        "ABTestSDK=BrindleABTestSDK"}});
  game.PrepareSave({{"Gold", 0}});
  int gold = 0;
  // Tries the early close first, which must leave the running total alone. The second comparison
  // also advances that total, so the first two calls expect 0, 150, then 150, 350.
  const auto expectGold = [&](const std::string& button, int reward) {
    Advert(game, GetParam(), button, false);
    EXPECT_EQ(game.Saved("Gold"), gold) << button;
    Advert(game, GetParam(), button, true);
    EXPECT_EQ(game.Saved("Gold"), gold += reward) << button;
  };

  game.Tap("StartGUI/Btn/ShopGUIBtn");
  game.Tap("HotItem(Clone)ReplaceImage/Lock");
  expectGold("ADRewardGUI/Info/ADBtn", 150);
  expectGold("ShopAD/ADBtn", 200);
  game.Tap("ShopGUI/Btn/BackBtn");

  LevelPlay play(game);
  play.Begin();
  int interstitials = 0;
  for (const auto stage : {&LevelPlay::ChooseGarment, &LevelPlay::Paint, &LevelPlay::AddLaces,
                           &LevelPlay::TakePhotos}) {
    (play.*stage)();
    // Looked for after every stage, since an open interstitial would lie over the controls of the
    // next one.
    interstitials += CloseInterstitial(game);
  }
  EXPECT_EQ(interstitials, GetParam() == "BrindleADSDK" ? 1 : 0);
  expectGold("PlanB/ADBtn", 3 * std::stoi(game.Text("Info/Money/Text")));

  // The brush's ID is read before the adverts, because it names the save entry that is checked at
  // the end.
  const auto gift = "UnlockItemColor" + game.Temp("LevelRewardBrushID").get<std::string>();
  Advert(game, GetParam(), "HasBrush/ADBtn", false);
  EXPECT_FALSE(game.Active("Brush/Info/Can"));
  Advert(game, GetParam(), "HasBrush/ADBtn", true);
  game.Tap("Brush/Info/Can/GetBtn");
  game.Until("StartGUI");
  EXPECT_EQ(game.Saved(gift), true);
}

INSTANTIATE_TEST_SUITE_P(Adverts, EachBackEnd, testing::Values("NoSDK", "BrindleADSDK", "TarnSDK"),
                         [](const auto& run) { return run.param; });

TEST(Publisher, ConsentIsAskedOnceAndCanBeChangedInTheSettings) {
  Journey game({.set = {"Consent=Unasked"}});
  game.Until("Publisher/Consent");
  game.Wait(1);
  game.Shot("consent");
  game.Tap("Consent/Card/Agree");

  // The first round finds the consent given on the card and switches it off; the second finds it
  // off after another restart.
  for (const bool allowed : {true, false}) {
    game.Restart();
    game.Tap("StartGUI/Btn/SettingBtn");
    EXPECT_FALSE(game.Active("Publisher/Consent"));
    game.Tap("PrivacyPolicy");
    game.Wait(1);
    game.Shot("privacy");
    EXPECT_EQ(game.Active("Privacy/Card/Allow/On"), allowed);
    game.Tap("Privacy/Card/Allow");
    game.Tap("Privacy/Card/Done");
  }
}

}  // namespace
