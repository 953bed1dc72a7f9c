/*
 * Checks how levels and game days are counted and what a finished level gives as its reward. Level
 * rows are looked up by number, experience turns into days through a table of needs, and the
 * reward depends on whether the next garment's day has come. Small replacement tables keep the
 * sums easy to follow by hand.
 */
#include "flow/FlowFixture.h"
#include "flow/levels/GameDayManager.h"
#include "flow/levels/LevelManager.h"

namespace {

class LevelsTest : public FlowFixture {};

TEST_F(LevelsTest, ARowHoldsFromItsLevelUntilTheNextRowBegins) {
  Boot();
  // Level 0 lies before the first row and has no ID, while 99 lies past the last row's start and
  // keeps that row.
  for (const auto& [level, id] : {std::pair{0, ""}, {1, "1"}, {2, "1"}, {3, "2"}, {99, "3"}}) {
    EXPECT_EQ(Get<LevelManager>()->GetIDByLevel(ModeType::Demo, level).value_or(""), id) << level;
  }
  EXPECT_EQ(Get<LevelManager>()->GetDataByLevel(ModeType::Demo, 1)->RequireGroupID, "Demo1");
  EXPECT_EQ(Get<LevelManager>()->GetDataByLevel(ModeType::Pub, 1)->RequireGroupID, "Pub");
}

TEST_F(LevelsTest, ALevelCountsOnceForItsModeAndOnceForAllModes) {
  Boot();
  // The call with a mode adds to PubLevel and to DemoLevel, the one without a mode to DemoLevel
  // alone, which gives 1 and 2.
  Get<LevelManager>()->AddLevel(1, ModeType::Pub);
  Get<LevelManager>()->AddLevel(1);
  EXPECT_EQ(ReadSave()["PubLevel"], 1);
  EXPECT_EQ(ReadSave()["DemoLevel"], 2);
}

TEST_F(LevelsTest, SeveralDaysCanPassAtOnceAndTheRestIsKept) {
  ReplaceTable("GameDayConfig", Json::parse(R"({"all": [{"Day": 1, "NeedCloth": 1},
      {"Day": 2, "NeedCloth": 2}, {"Day": 3, "NeedCloth": 4}]})"));
  Boot();
  GameDayManager& days = *Get<GameDayManager>();
  // Day 1 uses 1 of the 5 and day 2 uses 2, which leaves 2 on day 3. GetExtraExp still tells the
  // whole 5.
  days.AddExp(5);
  EXPECT_EQ(days.GetNowDayI(), 3);
  EXPECT_EQ(days.GetFinishedExp(), 2);
  EXPECT_EQ(days.GetExtraExp(), 5);
  // Day 3 needs 1 + 2 = 3. Beyond the table it is the whole table, 7, plus the last row's 4 for
  // each day past its end: 11 for day 4 and 15 for day 5.
  for (const auto& [day, total] : {std::pair{1, 0}, {3, 3}, {4, 11}, {5, 15}}) {
    EXPECT_EQ(days.GetTotalExpByDay(day), total) << day;
  }
}

TEST_F(LevelsTest, AbsurdSavedCountersNeitherHangNorLeaveTheLevelWithoutAClient) {
  ReplaceTable("GameDayConfig", Json::parse(R"({"all": [{"Day": 1, "NeedCloth": 2}]})"));
  // At 2 a day, this experience would be worth a billion days. It is dropped on loading, so adding
  // 1 afterwards gives exactly 1, and the negative day becomes day 1.
  PrepareSave({{"FinishExp", 2'000'000'000}, {"GameDay", -7}, {"DemoLevel", -7}});
  Boot();
  EXPECT_TRUE(Get<RequireManager>()->GetRequireData());
  EXPECT_EQ(Get<GameDayManager>()->GetNowDayI(), 1);
  Get<GameDayManager>()->AddExp(1);
  EXPECT_EQ(Get<GameDayManager>()->GetFinishedExp(), 1);
}

TEST_F(LevelsTest, TheRewardIsABrushUntilTheNextGarmentsDayHasCome) {
  Boot();
  // Settles one Color level from cleared temporary data and returns the reward fields with the
  // lock state of garment 4. Fields that were not set come back as null.
  const auto settle = [] {
    Get<GameModeManager>()->ChangeMode(ModeType::Color);
    Get<RoleData>()->ClearOnceGameTempData();
    Get<LevelManager>()->Statistics();
    const auto value = [](const char* key) { return Get<RoleData>()->GetRoleTempData(key); };
    return Json{value("LevelRewardClothID"), value("LevelRewardClothCanUnlock"),
                value("LevelRewardBrushID"),
                Get<ItemManager>()->IsUnlock(ItemGroupType::Cloth, "4")};
  };
  // At first garment 4 is still to come, so brush 17 is the reward, though not yet unlocked. The
  // second time the garment's day has come: it is unlocked and there is no brush.
  EXPECT_EQ(settle(), (Json{"4", false, "17", false}));
  EXPECT_FALSE(Get<ItemManager>()->IsUnlock(ItemGroupType::Color, "17"));
  EXPECT_EQ(settle(), (Json{"4", true, nullptr, true}));

  // Unlocks until nothing is left in these families, so the next reward has to be the gold that
  // stands in for a brush.
  while (Get<ItemManager>()->RandomUnlock({ItemGroupType::Cloth, ItemGroupType::Color,
                                           ItemGroupType::Image, ItemGroupType::ReplaceImage,
                                           ItemGroupType::Particle})) {
  }
  EXPECT_EQ(settle(), (Json{nullptr, nullptr, "GoldReplaceBurshReward", true}));
}

}  // namespace
