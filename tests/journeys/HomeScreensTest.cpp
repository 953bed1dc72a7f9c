/*
 * Checks the start screen and the screens reached from it: guiding hands, the choice of crafts and
 * scenes, clients, the second day's reward and the settings. Most tests prepare a save that puts
 * the player just at the point of interest, act by touch, and then compare screen and save.
 * Restarts separate what is stored from what lasts for one session.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/Journey.h"
#include "support/LevelPlay.h"

namespace {

using Json = Journey::Json;

// Starts on the start screen and goes by way of the crafts, since the scenes are opened from
// there.
void OpenScenes(Journey& game) {
  game.Tap("StartGUI/Btn/StartBtn");
  game.Tap("Mode/SceneMode/Scene/Unlock");
  game.Until("ChooseSceneGUI");
  game.Wait(0.5);
}

TEST(HomeScreens, HandsLeadANewPlayerIntoTheFirstCraftOnce) {
  // No save is prepared, which makes this a new player.
  Journey game;
  game.Until("StartBtn/GuideHand");
  game.Wait(2);
  game.Shot("start");
  EXPECT_THAT(game.Targets("CancelBtn"), testing::IsEmpty());
  game.Tap("StartGUI/Btn/StartBtn");
  game.Until("Color/Color/GuideHand");
  game.Wait(0.5);
  game.Shot("crafts");
  EXPECT_EQ(game.Text("ReplaceImage/Lock/Image_lock/Text_day_num"), "Day 2");
  // During guidance the craft under the hand must be the one thing that can be tapped, so that the
  // player can't go astray.
  EXPECT_EQ(game.Targets("ChooseModeGUI").size(), 1u);
  game.Tap("Color/Color/Unlock");
  game.Until("GameGUI");

  // Entering the craft ended the guidance, and the restart shows that this was saved.
  game.Restart();
  game.Wait(2);
  EXPECT_FALSE(game.Active("StartBtn/GuideHand"));
  game.Tap("StartGUI/Btn/StartBtn");
  game.Until("ChooseModeGUI");
  EXPECT_FALSE(game.Active("Color/Color/GuideHand"));
}

TEST(HomeScreens, CraftsOpenWithTheirDayAndScenesWithTheirStars) {
  Journey game;
  // The days are stored from 0, so 3 is shown as day 4, and FinishExp 1 marks the first garment as
  // finished. With 17 stars the scene that needs 18 stays locked by one.
  game.PrepareSave({{"GameDay", 3}, {"FinishExp", 1}, {"DemoLevel", 6}, {"Star", 17}});
  game.Wait(2);
  game.Shot("start");
  EXPECT_EQ(game.Text("Day/Name/Text"), "Day 4");
  EXPECT_TRUE(game.Active("Cloth/Item(Clone)[0]/Finished"));
  EXPECT_FALSE(game.Active("Cloth/Item(Clone)[1]/Finished"));
  game.Tap("CancelBtn");
  EXPECT_EQ(game.Saved("SkipTimes"), 1);

  OpenScenes(game);
  game.Shot("scenes");
  EXPECT_EQ(game.Saved("ModeUnlockParticle"), true);
  // A null value means that the save has no such entry, which differs from a stored false.
  EXPECT_EQ(game.Saved("ModeUnlockImage"), Json());
  EXPECT_EQ(game.Text("Beach/Lock/Text"), "17/18");
  EXPECT_TRUE(game.Active("Pub/GuideHand"));
  game.Tap("ChooseSceneGUI/Btn/BackBtn");
  EXPECT_TRUE(game.Active("ReplaceImage/ReplaceImage/GuideHand"));
  game.Tap("Mode/SceneMode/Scene/Unlock");
  game.Tap("Pub/Unlock");
  game.Until("GameGUI");
  EXPECT_EQ(game.Temp("ModeName"), 11);
  // Entering the scene has cleared its mark as new.
  EXPECT_EQ(game.Saved("NewModeUnlockPub"), false);
}

TEST(HomeScreens, ASceneShowsTheDesignThatWasLastMadeThere) {
  const std::string icon = "Pub/Parent/Item(Clone)[0]/Node/RawImage";
  Journey game;
  game.PrepareSave({{"DemoLevel", 2}, {"Star", 6}});
  LevelPlay(game).PlayWhole("Pub");
  OpenScenes(game);
  game.Shot("designed");
  // A scene without a design of its own keeps its standard picture, so a different size shows that
  // the design has taken its place.
  const engine::Vec2 designed = game.Node(icon).size;
  EXPECT_NE(designed, game.Node("Beach/Parent/Item(Clone)[0]/Node/RawImage").size);
  EXPECT_FALSE(game.Active("Pub/GuideHand"));

  game.Restart();
  OpenScenes(game);
  EXPECT_EQ(game.Node(icon).size, designed);
}

TEST(HomeScreens, EveryKindOfClientComesAndTheButtonsMatchTheBubble) {
  Journey game;
  game.PrepareSave({{"DemoLevel", 6}, {"GuideIndex10", true}});
  // Which client comes next is not fixed, so the loop skips until all five kinds have been seen
  // and gives up after 100 skips.
  std::set<std::string> awaited{"None", "Fixed", "Vip", "Random", "Nothing"};
  for (int skips = 0; skips < 100 && !awaited.empty(); ++skips) {
    game.Tap("CancelBtn");
    // The check runs inside the predicate: a kind that is shown is examined and then struck off,
    // so it is examined once. Bubble and both buttons must show the same kind, with some text.
    std::erase_if(awaited, [&](const std::string& kind) {
      if (!game.Active("Bubble/Kind/" + kind)) return false;
      game.Wait(2);
      game.Shot(kind);
      for (const std::string holder : {"Bubble/Kind/", "StartBtn/R/", "CancelBtn/R/"}) {
        EXPECT_TRUE(game.Active(holder + kind)) << holder << kind;
        EXPECT_NE(game.Text(holder + kind + "/Text"), "") << holder << kind;
      }
      return true;
    });
  }
  EXPECT_THAT(awaited, testing::IsEmpty());
}

TEST(HomeScreens, AnAdvertBuysOnePlayOfALockedScene) {
  Journey game;
  game.PrepareSave({{"DemoLevel", 2}});
  OpenScenes(game);
  game.Tap("Beach/Lock/ADBtn");
  game.Tap("NoSDKGUI/Btn/RewardBtn");
  // A tap in the moment before the reward comes must not lead elsewhere.
  game.TapAt(game.Node("ChooseSceneGUI/Btn/BackBtn").at);
  game.Until("GameGUI");
  EXPECT_FALSE(game.Active("ChooseModeGUI"));
  EXPECT_EQ(game.Temp("ModeName"), 12);
  // The advert paid for a single play, so no lasting unlock may be saved.
  EXPECT_EQ(game.Saved("ModeUnlockBeach"), Json());
}

TEST(HomeScreens, TheSecondDayRewardComesOnAnotherDateAndOnlyOnce) {
  Journey game;
  // The first session shows the reward still locked, and a restart on the same date must not offer
  // it.
  game.Until("Tomorrow/Lock");
  game.Restart();
  game.Wait(2);
  EXPECT_THAT(game.Targets("Tomorrow"), testing::IsEmpty());

  game.options.date = "2025-03-11";
  game.Restart();
  game.Wait(2);
  game.Shot("offered");
  game.Tap("Tomorrow/Unlock");
  EXPECT_EQ(game.Saved("UnlockItemReplaceImage224"), true);

  // A further date shows that the reward is not offered again once it has been taken.
  game.options.date = "2025-03-12";
  game.Restart();
  game.Wait(2);
  EXPECT_FALSE(game.Active("Tomorrow"));
}

TEST(HomeScreens, SwitchesAreSavedAndTheLanguageIsNot) {
  Journey game;
  game.Tap("SettingBtn");
  for (const std::string name : {"Sound", "Music", "Vibration"}) {
    game.Tap(name + "Btn");
    EXPECT_EQ(game.Saved(name + "Off"), true);
  }
  // Switches the music back on, so that the restart has to bring back both an off and an on state.
  game.Tap("MusicBtn");
  game.Shot("settings");
  game.Tap("LanguageBtn");
  game.Wait(0.5);
  EXPECT_EQ(game.Text("Content/Item(Clone)[6]/Select/Text"), "Deutsch");
  game.Tap("Content/Item(Clone)[6]");
  EXPECT_TRUE(game.Active("Content/Item(Clone)[6]/Chosen"));
  game.Shot("languages");
  game.Tap("LanguagePanel/Ok");
  game.Tap("Setting/Btn/BackBtn");
  EXPECT_FALSE(game.Active("GameSettingGUI"));

  game.Restart();
  game.Tap("SettingBtn");
  game.Until("SoundBtn/Off");
  EXPECT_TRUE(game.Active("MusicBtn/On"));
  game.Tap("LanguageBtn");
  // The first entry is chosen again, although the seventh was confirmed before the restart.
  EXPECT_TRUE(game.Active("Content/Item(Clone)[0]/Chosen"));
}

}  // namespace
