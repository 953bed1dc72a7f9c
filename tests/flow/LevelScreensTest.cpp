/*
 * Walks through the screens of a level with a client fixed by the test: the wish card and its
 * teaching hands, the choice to accept or decline, and the closing screen. The tables are replaced
 * so that whichever group is asked gives the same client. Screens are found by node path and
 * tapped, and waits leave their animations time to reach the state that is checked.
 */
#include "dressup/garment/ClothManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/Image.h"
#include "flow/FlowFixture.h"
#include "ui/guide/GuideManager.h"
#include "ui/screens/GUIManager.h"

namespace {

using engine::Node;
using enum ItemGroupType;

class LevelScreensTest : public FlowFixture {
 protected:
  /// At level 5, with the same client in every group that the test meets.
  void BootWithClient(Json client) {
    client["ID"] = "1";
    Json table{{"all", Json::array({client})}};
    // Both groups hold just this client, so the weighted draw has one possible outcome.
    table["Group"].push_back({{"ID", "All"}, {"RequireIDList", "1"}, {"WeightList", "1"}});
    table["Group"].push_back({{"ID", "Cloth_13"}, {"RequireIDList", "1"}, {"WeightList", "1"}});
    ReplaceTable("RequireConfig", table);
    // One row from level 1 onwards serves the three modes alike.
    const Json rows = Json::parse(R"([{"ID": "1", "MaxLevel": 1, "RequireGroupID": "All"}])");
    ReplaceTable("LevelConfig", {{"Demo", rows}, {"Color", rows}, {"Pub", rows}});
    PrepareSave({{"DemoLevel", 4}});
    Boot();
  }

  void Wear(const std::string& garment) {
    // The garment is set before the step ends, and the wait gives the client's card time to
    // appear.
    Get<ClothManager>()->SetClothID(garment);
    Next();
    Wait(1.5f);
  }
};

TEST_F(LevelScreensTest, TwoHandsTeachTheVipCardUntilABrushIconIsTapped) {
  BootWithClient({{"ClientType", 2}, {"ClothIDList", "2"}, {"ColorIDList", "4"}});
  Play(ModeType::Color);
  Wear("2");
  const Node* card = Find("RequireItem2/Fixed/BG");
  // Returns which of the two hands is showing half a second after the tap.
  const auto tap = [&](const Node* node) {
    Tap(node);
    Wait(0.5f);
    return std::pair{card->At("Guide/Item1")->IsActive(), card->At("Guide/Item2")->IsActive()};
  };
  const Node* picture = card->At("Image");
  // Taps on the picture swap the hands. The tap on the group's child 1 leaves the second hand
  // showing, and the one on child 2 hides both and records the guide as finished.
  EXPECT_EQ(tap(picture), std::pair(false, true));
  EXPECT_EQ(tap(picture), std::pair(true, false));
  EXPECT_EQ(tap(picture), std::pair(false, true));
  EXPECT_EQ(tap(card->At("Group")->Child(1)), std::pair(false, true));
  EXPECT_EQ(tap(card->At("Group")->Child(2)), std::pair(false, false));
  EXPECT_TRUE(Get<GuideManager>()->GetGuideFinished(GuideStep::Require2));
}

TEST_F(LevelScreensTest, DecliningAScenesClientGoesBackToTheGarments) {
  BootWithClient(
      {{"ClientType", 3}, {"GroupCountWeight", "0;1"}, {"GroupSubCountWeight", "Color-1-1"}});
  Play(ModeType::Pub);
  Wear("13");
  Tap(Find("RandomRequire/Cancle"));
  EXPECT_EQ(Get<StepManager>()->GetStepType(), StepType::Cloth);
  // Declining led back to the garment step, so a garment is put on again before the client can be
  // accepted.
  Wear("13");
  Tap(Find("RandomRequire/Enter"));
  EXPECT_EQ(Get<StepManager>()->GetStepType(), StepType::Paint);
}

TEST_F(LevelScreensTest, BarsGradeTheWishOrElseTheCountAndTheCoinsFlyToTheCounter) {
  BootWithClient({{"ClientType", 1}, {"ColorIDList", "4;5"}, {"ReplaceImageIDList", "202"}});
  RequireManager& wishes = *Get<RequireManager>();
  for (const char* id : {"4", "5"}) wishes.FinishedRequire(Color, id, true, true);
  // The client asks for Color items but for no Image items, so the Image bar goes by how many were
  // used.
  for (const char* id : {"101", "102"}) wishes.AddUseItemID(Image, id);
  Get<GUIManager>()->ShowGUI("GameOverGUI");
  Wait(2);
  const Node* screen = Find("GameOverGUI");
  EXPECT_NEAR(screen->At<engine::Image>("Grade/Type/Color/Bar/ImageBar")->fillAmount, 2.f / 3,
              1e-3);
  EXPECT_NEAR(screen->At<engine::Image>("Grade/Type/Image/Bar/ImageBar")->fillAmount, 0.5f, 1e-3);

  const auto gap = [&](const Node* node, const char* to) {
    return glm::distance(node->Position(), screen->At(to)->Position());
  };
  // The position is stored before the tap, because the panel that holds it moves and shrinks to
  // nothing while the coins fly.
  const engine::Vec3 money = screen->At("Info/Money")->Position();
  Tap(screen->At("Btn/PlanB/BackBtn"));
  // The first wait catches the coins still near their start; after the second they have reached
  // the counter.
  Wait(0.45f);
  const Node* coins = Find("UIEffParent")->Child(0);
  ASSERT_TRUE(coins);
  EXPECT_LT(glm::distance(coins->Position(), money), 0.6f);
  Wait(0.45f);
  EXPECT_LT(gap(coins, "Gold"), 0.01f);
  EXPECT_LT(gap(screen->At("Info"), "PhotoGUIBtn"), 0.01f);
  EXPECT_EQ(screen->At("Info")->LocalScale(), engine::Vec3(0));
}

}  // namespace
