/*
 * Checks how a mode's settings are looked up and how a level moves through its steps to its end.
 * Play starts a level and Next and Back move through garment, painting and trimming steps;
 * finishing the last one ends the game. The closing tests look at what remains after a level is
 * broken off and at which clients survive a change of mode.
 */
#include "dressup/garment/ClothManager.h"
#include "flow/FlowFixture.h"

namespace {

class ModesTest : public FlowFixture {};

TEST_F(ModesTest, AValueComesFromTheModeThenTheGameThenTheDefault) {
  ReplaceTable("ModeConfig/DemoConfig",
               {{"Number", 2}, {"Quoted", "2"}, {"Language", nullptr}, {"Flag", 1}});
  Boot();
  const GameModeManager& modes = *Get<GameModeManager>();
  EXPECT_EQ(modes.GetVI("Number", 9), 2);
  // Text is not turned into a number: the result is 0, not the default of 9, because the key does
  // exist.
  EXPECT_EQ(modes.GetVI("Quoted", 9), 0);
  EXPECT_EQ(modes.GetVS("Quoted"), "2");
  EXPECT_TRUE(modes.GetVB("Flag"));
  // A null in the mode's table counts as absent, so the game's own value is used before the
  // default.
  EXPECT_EQ(modes.GetVS("Language", "none"), "English");
  EXPECT_EQ(modes.GetVI("Absent", 9), 9);
}

TEST_F(ModesTest, StepsRunForwardAndBackAndTheLastOneWins) {
  Boot();
  Play(ModeType::ReplaceImage);
  StepManager& steps = *Get<StepManager>();
  const auto now = [&] { return std::pair(steps.GetStepType(), steps.GetStepSubType()); };
  Get<ClothManager>()->SetClothID("1");
  // Going back from the first step stays there.
  Back();
  EXPECT_EQ(now(), std::pair(StepType::Cloth, StepSubType::Cloth));
  Next();
  EXPECT_EQ(now(), std::pair(StepType::Paint, StepSubType::ReplaceImage));
  Next();
  // The chosen sub-step is not remembered: coming back to this step starts again at LaceA.
  steps.SetStepSubType(StepSubType::LaceC);
  Back();
  EXPECT_EQ(now(), std::pair(StepType::Paint, StepSubType::ReplaceImage));
  Next();
  EXPECT_EQ(now(), std::pair(StepType::Buff, StepSubType::LaceA));
  EXPECT_TRUE(Get<GameModeManager>()->IsGame());

  Next();
  EXPECT_TRUE(Get<GameModeManager>()->IsGameOver());
  EXPECT_TRUE(RunUntil([] { return Find("TakePhotoGUI") != nullptr; }));
}

TEST_F(ModesTest, ALevelEndedDuringTheWinShowLeavesNothingBehind) {
  Boot();
  Play(ModeType::Color);
  Get<ClothManager>()->SetClothID("1");
  // Three steps finish the level and start the win show, which the restart then interrupts.
  for (int step = 0; step < 3; ++step) Next();
  Get<GameModeManager>()->RestartEvent();
  // Long enough for the show to have opened its photo screen if it were still running.
  Wait(5);
  EXPECT_EQ(Get<GameModeManager>()->GetModeType(), ModeType::Demo);
  EXPECT_TRUE(Find("StartGUI"));
  EXPECT_FALSE(Find("TakePhotoGUI"));
  EXPECT_EQ(Get<ClothManager>()->GetClothID(), "0");
  // The level had already been won, so it still counts.
  EXPECT_EQ(ReadSave()["ColorLevel"], 1);

  Play(ModeType::Color);
  EXPECT_EQ(Get<StepManager>()->GetStepType(), StepType::Cloth);
}

TEST_F(ModesTest, AFreeHandClientStaysForACraftButNotForAScene) {
  Boot();
  for (const auto& [mode, stays] : {std::pair{ModeType::Color, true}, {ModeType::Pub, false}}) {
    RequireManager& requirements = *Get<RequireManager>();
    // The client is set anew for each mode, as the change of mode may replace it.
    requirements.RequireData = requirements.GetData("701");
    Get<GameModeManager>()->ChangeMode(mode);
    EXPECT_EQ(requirements.RequireData->ClientType == RequireType::Nothing, stays);
  }
}

}  // namespace
