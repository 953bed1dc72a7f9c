/*
 * Follows the tutorial's pointing hands and checks that each leads on to the next step and does
 * not come back once it has done its work. The tests set the player's progress through the save,
 * use LevelPlay for the ordinary steps and FollowHand for the ones under test, and restart the
 * game where a hint must stay away afterwards.
 */
#include <gmock/gmock.h>

#include "support/Journey.h"
#include "support/JourneySteps.h"
#include "support/LevelPlay.h"

namespace {

const std::string kCardHand = "Fixed/BG/Guide/Item1";
const std::string kIconHand = "Fixed/BG/Guide/Item2";

TEST(Tutorial, TappingWhereTheHandsPointLeadsFromTheLaunchToTheBrush) {
  // The order matters: following one hand is what brings up the next.
  const std::vector<std::string> once{"StartBtn/GuideHand", "Color/Color/GuideHand",
                                      "ClothGuide/GuideArea/Pointer", "ClothGroup/GuideHand"};
  const std::string brushHand = "ColorGuide/GuideArea/Pointer";
  for (const engine::IVec2 size : {engine::IVec2(720, 1280), {1080, 2340}, {768, 1024}}) {
    // Names the screen by its height in a failure's message, as the loop runs the same checks for
    // three sizes.
    SCOPED_TRACE(size.y);
    Journey game({.size = size});
    LevelPlay play(game);
    game.Wait(2);
    for (const std::string& hand : once) {
      ASSERT_TRUE(FollowHand(game, hand)) << hand;
      EXPECT_FALSE(game.Active(hand)) << hand;
    }
    ASSERT_TRUE(FollowHand(game, brushHand));
    EXPECT_FALSE(game.Active(brushHand));

    // A player who knows the way gets one hint, for as long as no garment is chosen.
    game.Restart();
    play.Begin();
    EXPECT_TRUE(FollowHand(game, "ClothGroup/Hand"));
    for (const std::string& hand : once) EXPECT_FALSE(game.Active(hand)) << hand;
    EXPECT_FALSE(game.Active("ClothGroup/Hand"));
  }
}

TEST(Tutorial, TheHandsIntroducePatternsOnce) {
  const std::string brushHand = "PatternGuide/GuideHand";
  Journey game;
  // Progress is set so that the patterns are introduced at the next start, without playing the
  // levels before.
  game.PrepareSave({{"DemoLevel", 2}, {"GameDay", 1}});
  LevelPlay play(game);
  game.Tap("StartGUI/Btn/StartBtn");
  game.Wait(1);
  ASSERT_TRUE(FollowHand(game, "ReplaceImage/ReplaceImage/GuideHand"));
  play.ChooseGarment();
  ASSERT_TRUE(FollowHand(game, brushHand));
  EXPECT_FALSE(game.Active(brushHand));

  game.Restart();
  play.Begin("ReplaceImage");
  play.ChooseGarment();
  EXPECT_FALSE(game.Active(brushHand));
}

/// The parameter is a mode. Their VIPs ask for three to five items, in different families.
class VipTutorial : public testing::TestWithParam<std::string> {};

TEST_P(VipTutorial, LeadsThroughTheCardToABrush) {
  const std::string mode = GetParam();
  Journey game;
  LevelPlay play(game);
  // What a VIP asks for varies, so the game is brought to a chosen garment until RequireItem2 is
  // active; the steps below tap that very card.
  SeekSeed(game, {{"DemoLevel", 4}, {"ModeUnlock" + mode, true}, {mode + "Level", 1}}, [&] {
    play.Begin(mode);
    play.ChooseGarment();
    return game.Active("RequireItem2/Fixed");
  });

  // Closing the card again goes back to the first hand.
  ASSERT_TRUE(FollowHand(game, kCardHand));
  // Tapping the picture closes the card. The hand on the icon must go with it and the one on the
  // card must work a second time.
  game.Tap("RequireItem2/Fixed/BG/Image");
  game.Wait(1);
  EXPECT_FALSE(game.Active(kIconHand));
  ASSERT_TRUE(FollowHand(game, kCardHand));
  game.Shot("card");

  ASSERT_TRUE(FollowHand(game, kIconHand));
  EXPECT_TRUE(game.Active("Item/Ring")) << "the brush is pointed out";
  EXPECT_FALSE(game.Active(kIconHand) || game.Active(kCardHand));
  EXPECT_EQ(game.Saved("GuideIndex16"), true);
}

// The name generator puts the mode into each test's name in place of a number.
INSTANTIATE_TEST_SUITE_P(, VipTutorial, testing::Values("Color", "Particle", "Normal", "Pub"),
                         [](const auto& info) { return info.param; });

TEST(Tutorial, TheSpotlightLeavesOnlyTheClosetAndGoesOnceThatIsSeen) {
  Journey game;
  game.PrepareSave({{"DemoLevel", 6}});
  LevelPlay(game).PlayWhole();
  game.Wait(2);
  game.Shot("spotlight");
  // Tapped by position, since a tap by name is refused for a covered node. The shade must swallow
  // this one.
  game.TapAt(game.Node("StartGUI/Btn/StartBtn").at);
  ASSERT_TRUE(game.Active("Mask/Shade"));

  game.TapAt(game.Node("Btn/ClosetGUIBtn").at);
  game.Tap("NoSort/BackBtn");
  game.Until("StartGUI");
  game.Wait(2);
  EXPECT_FALSE(game.Active("Mask/Shade"));
  // Starting a level, which the shade prevented before, must work again.
  LevelPlay(game).Begin();
  EXPECT_TRUE(game.Active("GameGUI"));
}

}  // namespace
