/*
 * Checks the ranking of the player's designs among rivals, and how hearts are drawn, added and
 * limited. The fixture replaces the ranking table with a small one, and each test starts the game
 * itself, after preparing a save where it needs one.
 */
#include "gallery/ranking/RankManager.h"

#include <gmock/gmock.h>

#include <climits>

#include "core/config/GameSetting.h"
#include "core/storage/RoleManager.h"
#include "gallery/ranking/AIRankData.h"
#include "gallery/ranking/PlayerRankData.h"
#include "support/Designs.h"
#include "support/GameFixture.h"

namespace {

using testing::ElementsAre;

class RankManagerTest : public GameFixture {
 protected:
  RankManagerTest() {
    // Hearts come as a text, a range, a number or not at all. The player's rows leave out some
    // star counts on purpose.
    ReplaceTable("RankConfig", engine::Json::parse(R"({
      "all": [{"ID": "a", "Heart": "30"}, {"ID": "b", "Heart": "1000-9000"}, {"ID": "c"},
              {"ID": "d", "Heart": 30}],
      "PlayerInit": [{"Star": 2, "Heart": "7"}],
      "PlayerGrow": [{"Star": 0, "Heart": "1"}, {"Star": 3, "Heart": "5"}]})"));
  }

  static RankManager& Ranking() { return *Get<RankManager>(); }
};

TEST_F(RankManagerTest, TiesGoToTheLaterEntryAndLowPlacesAreEstimatedFromHearts) {
  PrepareSave(SaveWithDesigns({30, 30, 25}));
  Boot();
  GameSetting::Ins()->WorldRankCount = 4;
  std::vector<std::string> places;
  for (const auto& entry : Ranking().GetRankList(true)) {
    places.push_back(entry->ID + ":" + Ranking().GetRankLevel(*entry));
  }
  // Four entries share 30 hearts, and the later stands higher. From the fourth place on, each
  // heart short of 30 costs a place: 25 hearts give 4 + 5 = 9, and none give 34.
  EXPECT_THAT(places, ElementsAre("b:1", "1_2:2", "1_1:3", "d:4", "a:4", "1_3:9", "c:34"));
  // The save has no design 9.
  EXPECT_EQ(Ranking().GetRankLevel(PlayerRankData("1", "9")), "999+");
}

TEST_F(RankManagerTest, HeartsStopAtTheLargestNumber) {
  PrepareSave(SaveWithDesigns({INT_MAX}));
  Boot();
  Ranking().GetData("a")->SetHeart(INT_MAX);
  // Three stars earn 5 hearts a day, which would overflow here. The objects are temporaries, so
  // what they set has to be stored outside them.
  PlayerRankData("1", "1").SetStar(3);
  Ranking().AddHeartByDay(/*force=*/true);
  EXPECT_EQ(PlayerRankData("1", "1").Heart(), INT_MAX);
  EXPECT_EQ(Ranking().GetData("a")->Heart(), INT_MAX);
}

TEST_F(RankManagerTest, ARivalDrawsItsHeartsOnce) {
  Boot();
  const int drawn = Ranking().GetData("b")->Heart();
  EXPECT_THAT(drawn, testing::AllOf(testing::Ge(1000), testing::Le(9000)));
  Ranking().AddAIHeart("b", 2);
  // A fresh draw from the range would hardly ever land on exactly this sum.
  EXPECT_EQ(Ranking().GetData("b")->Heart(), drawn + 2);

  Ranking().AddAIHeart("z", 1);
  EXPECT_THAT(TakeLog(), ElementsAre("RankID Erro:z"));
}

TEST_F(RankManagerTest, HeartsFollowTheStarsAndAMissingRowGivesNone) {
  PrepareSave(SaveWithDesigns({0, 0}));
  Boot();
  Ranking().InitPlayerStarAndHeart("1", "1", 2);
  Ranking().InitPlayerStarAndHeart("1", "2", 3);
  Get<RoleManager>()->SaveClosetData();
  Ranking().AddHeartByDay(true);

  std::vector<int> hearts;
  for (const auto& design : Ranking().GetPlayerList(false)) hearts.push_back(design->Heart());
  // Two stars start with 7 and grow by nothing, three start with nothing and grow by 5, and the
  // newly saved design without stars grows by 1.
  EXPECT_THAT(hearts, ElementsAre(7, 5, 1));
}

}  // namespace
