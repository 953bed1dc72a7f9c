#include <gtest/gtest.h>

#include "support/Journey.h"
#include "support/LevelPlay.h"

namespace {

using Wish = LevelPlay::Wish;

/// Every mode is open, and the gold buys whatever a client may ask for.
Journey::Json Veteran() {
  Journey::Json save{{"Gold", 5000}, {"DemoLevel", 10}};
  for (const char* mode : {"Color", "ReplaceImage", "Particle", "Image", "Normal", "Pub", "Beach",
                           "Business", "Home"}) {
    save[std::string("ModeUnlock") + mode] = true;
  }
  return save;
}

TEST(Level, ANewPlayerKeepsGoldStarsAndDesignOverARestart) {
  Journey game;
  LevelPlay play(game, Wish::Meet);
  play.PlayToResult();
  EXPECT_EQ(game.Temp("ThisStar"), 3);
  const int earned = std::stoi(game.Text("Info/Money/Text"));
  const int before = std::stoi(game.Text("GameOverGUI/Gold/Text"));
  play.Collect();
  play.LeaveReward();

  game.Restart();
  game.Until("StartGUI");
  EXPECT_GT(earned, 0);
  EXPECT_EQ(game.Saved("Gold"), before + earned);
  EXPECT_EQ(game.Saved("Star"), 3);
  EXPECT_EQ(game.Saved("ClothIconList2D").size(), 1u);
}

class EveryMode : public testing::TestWithParam<const char*> {};

TEST_P(EveryMode, GivesThreeStarsForTheWholeWish) {
  Journey game;
  game.PrepareSave(Veteran());
  LevelPlay(game, Wish::Meet).PlayWhole(GetParam());
  EXPECT_EQ(game.Saved("Star"), 3);
}

INSTANTIATE_TEST_SUITE_P(Level, EveryMode,
                         testing::Values("Color", "ReplaceImage", "Particle", "Image", "Normal",
                                         "Pub", "Beach", "Business", "Home"),
                         [](const auto& info) { return std::string(info.param); });

TEST(Level, IgnoringTheWishGivesNoStarAndTheResultComesBackWhole) {
  Journey game;
  game.PrepareSave(Veteran());
  LevelPlay play(game);
  play.PlayToResult("Pub");
  EXPECT_EQ(game.Temp("ThisStar"), 0);
  EXPECT_FALSE(game.Active("GameOverGUI/Title"));
  const auto first = game.Node("GameOverGUI/Info");
  play.Collect();
  play.LeaveReward();

  play.PlayToResult("Color");
  const auto second = game.Node("GameOverGUI/Info");
  EXPECT_EQ(second.at, first.at);
  EXPECT_EQ(second.size, first.size);
}

TEST(Level, BrushesAndLacesStillCountAfterStepsBack) {
  Journey game({.set = {"PaintOnModel=true"}});
  LevelPlay play(game, Wish::Meet);
  play.Begin();
  play.ChooseGarment();
  play.Next();
  game.Tap("BuffGroup/LastBtn");
  game.Tap("PaintGroup/LastBtn");
  game.Wait(1);
  play.ChooseGarment();
  play.Paint();
  play.AddLaces();
  play.TakePhotos();
  EXPECT_EQ(game.Temp("ThisStar"), 3);
}

TEST(Level, TheReducedScreenPlaysAPlainModeAndAScene) {
  Journey game({.set = {"GameGUI_Video=true"}});
  game.PrepareSave(Veteran());
  LevelPlay play(game);
  play.PlayWhole("Normal");
  play.PlayWhole("Beach");
  EXPECT_EQ(game.Saved("DemoLevel"), 12);
}

TEST(Level, TabsArrowsAndPreviewsAgreeOnThePage) {
  Journey game;
  LevelPlay play(game);
  play.Begin();
  play.ChooseGarment();  // a top and a skirt, each with a front and a back
  EXPECT_FALSE(game.Active("Item(Clone)/LBtn"));
  EXPECT_TRUE(game.Active("Btn(Clone)[0]/Choose"));

  game.Tap("Item(Clone)/RBtn");
  game.Tap("Item(Clone)/RBtn");
  EXPECT_TRUE(game.Active("Btn(Clone)[1]/Choose"));
  EXPECT_TRUE(game.Active("ViewPoint/Content/Item(Clone)[2]/Choose"));

  game.Tap("ViewPoint/Content/Item(Clone)[3]");
  EXPECT_FALSE(game.Active("Item(Clone)/RBtn"));
  game.Tap("Btn(Clone)[0]");
  EXPECT_TRUE(game.Active("ViewPoint/Content/Item(Clone)[0]/Choose"));

  play.Next();
  EXPECT_FALSE(game.Active("BuffGroup/LastBtn")) << "going back would wipe the painting";
}

}  // namespace
