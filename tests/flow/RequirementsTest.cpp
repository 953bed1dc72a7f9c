/*
 * Checks how requirements are drawn, marked as finished and graded, over a small RequireConfig
 * table that the fixture puts in place before the game boots. Some tests call RequireManager
 * directly to set up an exact state; others go through the steps with Play, Next and Back, so that
 * the marks come from the choice of garment, brush and lace. The expected lists, stars and gold
 * rest on that table, so a changed row can shift several tests.
 */
#include <set>

#include "dressup/garment/ClothManager.h"
#include "dressup/lace/BuffManager.h"
#include "flow/FlowFixture.h"
#include "paint/PaintManager.h"

namespace {

using testing::ElementsAre;
using enum ItemGroupType;

class RequirementsTest : public FlowFixture {
 protected:
  RequirementsTest() {
    // Requirement 4 asks for nothing, 3 leaves its contents to chance, and 2 and 5 list the same
    // colours, but only 2 names its own gold. The swap has to come before Boot, so that the game
    // starts on this table.
    ReplaceTable("RequireConfig", Json::parse(R"({
      "all": [
        {"ID": "1", "ClientType": 1, "ClothIDList": "2", "ColorIDList": "4", "BuffIDList": "9"},
        {"ID": "2", "ClientType": 2, "ColorIDList": "2-4", "TotalGold": 100},
        {"ID": "3", "ClientType": 3, "GroupCountWeight": "0;1;1",
         "GroupSubCountWeight": "Color-5-1;Image-5-1,2"},
        {"ID": "4", "ClientType": 4},
        {"ID": "5", "ClientType": 1, "ColorIDList": "2-4"}],
      "Group": [
        {"ID": "Demo1", "RequireIDList": "1", "WeightList": "1"},
        {"ID": "Color1", "RequireIDList": "1", "WeightList": "1"},
        {"ID": "ByGarment", "RequireIDList": "1;2;3", "WeightList": "60;40;50",
         "ClothIDList": "1;12;0"},
        {"ID": "Cloth_0", "RequireIDList": "1-5", "WeightList": "1"}]})"));
    Boot();
  }

  static RequireManager& Wishes() { return *Get<RequireManager>(); }
};

// A target adds the same 20 gold whether or not it is the active requirement: two colours pay 80 +
// 2 * 20 = 120, and 140 with either target. Only the matching target brings the extra star.
// Requirement 4 gets two stars without a single mark.
TEST_F(RequirementsTest, StarsAndGoldFollowWhatWasFinished) {
  struct Case {
    std::string active;
    std::optional<std::string> target;
    int finished, stars, gold;
  };
  Get<GameModeManager>()->ChangeMode(ModeType::Color);
  int allStars = 0;
  // Each colour scores 10; the level pays 80, and 2 for each point.
  for (const Case& c : {Case{"5", {}, 0, 0, 80},
                        {"5", {}, 1, 1, 100},
                        {"5", {}, 2, 2, 120},
                        {"5", {}, 3, 3, 140},
                        {"5", "5", 2, 3, 140},
                        {"5", "2", 2, 2, 140},
                        {"2", {}, 0, 0, 80},
                        {"2", {}, 2, 2, 68},
                        {"4", {}, 0, 2, 80}}) {
    SCOPED_TRACE(
        fmt::format("{} aimed at {}, {} done", c.active, c.target.value_or("-"), c.finished));
    Wishes().SetRequireID(c.active);
    // Set even when empty, to clear the target that the row before may have left.
    Wishes().SetTargetRequireID(c.target);
    for (int i = 0; i < c.finished; ++i) {
      Wishes().FinishedRequire(Color, std::to_string(2 + i), true, true);
    }
    Wishes().Statistics();
    EXPECT_EQ(Wishes().GetRequireStar(), c.stars);
    EXPECT_EQ(Wishes().GetRequireTotalGold(), c.gold);
    // The role's total is not reset between rows, so it grows by the stars of each: 0, 1, 3, 6, 9,
    // 11, 11, 13, 15.
    EXPECT_EQ(Get<RoleManager>()->GetAllStar(), allStars += c.stars);
  }
}

TEST_F(RequirementsTest, AGarmentCountsOnlyOncePaintingBegins) {
  Play(ModeType::Color);
  Get<ClothManager>()->SetClothID("2");
  EXPECT_EQ(Wishes().GetRequireFinishedID(), "1-2");
  Get<ClothManager>()->SetClothID("1");
  Next();
  // Garment 2 was chosen and then replaced before the step ended, so it must leave no mark behind.
  EXPECT_FALSE(Wishes().CheckRequireFinished(Cloth, "2"));
  Back();
  Get<ClothManager>()->SetClothID("2");
  Next();
  EXPECT_TRUE(Wishes().CheckRequireFinished(Cloth, "2"));
}

TEST_F(RequirementsTest, BrushesAndLacesStillCountAfterAStepBack) {
  Play(ModeType::Color);
  Get<ClothManager>()->SetClothID("2");
  Next();
  Next();
  Back();
  Get<PaintManager>()->SetBrushID(StepSubType::Color, "4", true);
  Get<PaintManager>()->SetBrushID(StepSubType::Color, "5", true);
  Next();
  Get<BuffManager>()->BuffItemChoose(StepSubType::LaceE, "9");
  // Requirement 1 asks for garment 2, colour 4 and buff 9. All three were chosen, so the share is
  // full, and brush 5 on top of them takes nothing away.
  EXPECT_EQ(Wishes().GetRequireFinshedScorePer(), 1);
}

TEST_F(RequirementsTest, ANewRequirementIsAnnouncedWithoutTheMarksOfTheLast) {
  Wishes().SetRequireID("1");
  Wishes().FinishedRequire(Color, "4", /*save=*/true, /*nocallback=*/true);
  // Stays empty if the callback never runs, and an empty optional differs from false, so the test
  // also fails when no change is announced.
  std::optional<bool> marked;
  Get<RoleData>()->Bind("RequireChange",
                        [&] { marked = Wishes().CheckRequireFinished(Color, "4"); });
  // Requirement 5 lists colour 4 as well, so a mark left over from requirement 1 would show here.
  Wishes().SetRequireID("5");
  EXPECT_EQ(marked, false);
}

TEST_F(RequirementsTest, ARandomClientDrawsAnewEachTime) {
  std::set<std::pair<size_t, size_t>> counts;
  for (int i = 0; i < 100; ++i) {
    Wishes().SetRequireID("3");
    counts.emplace(Wishes().GetRequireList(Color).size(), Wishes().GetRequireList(Image).size());
  }
  using P = std::pair<size_t, size_t>;
  // One or two groups are drawn but never none, so the pair (0, 0) is missing. A set keeps its
  // pairs sorted, which gives the fixed order here.
  EXPECT_THAT(counts, ElementsAre(P(0, 1), P(0, 2), P(1, 0), P(1, 1), P(1, 2)));
}

TEST_F(RequirementsTest, EntriesOfLockedGarmentsAreNotDrawn) {
  RequireGroupData& group = *Wishes().GetGroupData("ByGarment");
  for (int i = 0; i < 50; ++i) EXPECT_NE(group.RefreshRequireID(), "2");
  EXPECT_THAT(group.WeightData.WeightList, ElementsAre(60, 90));
  Get<ItemManager>()->UnlockItem(Cloth, "12", false);
  group.RefreshRequireID();
  // With all three entries open, the list holds running sums of 60, 40 and 50.
  EXPECT_THAT(group.WeightData.WeightList, ElementsAre(60, 100, 150));
}

TEST_F(RequirementsTest, AGarmentOffersAFewOfItsRequirementsInTableOrder) {
  const auto offered = Wishes().GetRandomIDListByCloth();
  EXPECT_EQ(offered.size(), 3u);
  // Compared as text, which agrees with the order of the table only because these IDs have one
  // digit.
  EXPECT_TRUE(std::ranges::is_sorted(offered));
  EXPECT_THAT(offered, testing::Contains(Wishes().RandomTargetRequireID().value()));
}

TEST_F(RequirementsTest, WhatTheTableLacksIsLoggedAndTheLevelCanStillBeGraded) {
  Wishes().SetRequireID("77");
  // TakeLog also empties the log, so the next check sees only what came after it.
  EXPECT_THAT(TakeLog(), ElementsAre("RequireID Erro:77", "IDErro:77"));
  EXPECT_EQ(Wishes().RequireData->ID, "1");

  Get<RoleData>()->ClearOnceGameTempData();
  Get<GameModeManager>()->ChangeMode(ModeType::Image);
  EXPECT_THAT(TakeLog(), ElementsAre("RequireGroupID Erro:Image1"));
  Wishes().Statistics();
  // Having no requirement at all differs from having one that asks for nothing, which gets two
  // stars.
  EXPECT_EQ(Wishes().GetRequireStar(), 0);
  EXPECT_EQ(Wishes().GetRequireTotalGold(), 80);
}

}  // namespace
