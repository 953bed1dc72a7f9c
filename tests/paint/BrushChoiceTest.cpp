/*
 * Checks how a brush is chosen and looked up, and how brush settings reach painters and coverage
 * counters. The first two tests boot the game and go through its managers, while the last two
 * build small scenes of their own from bare nodes. Expected values sit beside the inputs they
 * derive from, so a changed scale or fallback shows up here.
 */
#include <gmock/gmock.h>

#include "core/storage/RoleData.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "paint/PaintManager.h"
#include "paint/brushes/BrushManager.h"
#include "paint/emitters/MyChannelCounter.h"
#include "paint/emitters/MyHit.h"
#include "paint/emitters/Painters.h"
#include "support/GameFixture.h"

namespace {

using engine::Node;
using testing::ElementsAre;
using enum StepSubType;

using Brushes = GameFixture;

TEST_F(Brushes, AChoiceReplacesTheDefaultForOneGame) {
  Boot();
  auto* paint = Get<PaintManager>();
  std::vector<std::optional<std::string>> announced;
  Get<RoleData>()->Bind("BrushID",
                        [&](Entity*, const PropValue& id) { announced.push_back(id.Text()); });
  ASSERT_TRUE(paint->GetBrushData(ReplaceImage));
  EXPECT_EQ(paint->GetBrushData(ReplaceImage)->ItemGroupType, ItemGroupType::ReplaceImage);

  // The last argument decides whether listeners bound to "BrushID" hear of the choice, so
  // `announced` ends up with "302" alone.
  paint->SetBrushID(Color, "Null", false);
  // An empty choice is kept as such and does not fall back to the default, which the checks above
  // showed to exist.
  paint->SetBrushID(ReplaceImage, std::nullopt, false);
  paint->SetBrushID(Particle, "302", true);
  EXPECT_EQ(paint->GetBrushID(Color), "Null");
  EXPECT_EQ(paint->GetBrushID(ReplaceImage), std::nullopt);
  EXPECT_FALSE(paint->GetBrushData(Color));
  EXPECT_THAT(announced, ElementsAre("302"));

  Get<RoleData>()->ClearOnceGameTempData();
  EXPECT_EQ(paint->GetBrushID(Color), paint->GetDefautID(Color));
}

TEST_F(Brushes, MissingRowsAreLoggedEachTime) {
  // The radius expected below, 1.5, is a tenth of the 15 in the second row.
  ReplaceTable("PaintConfig", engine::Json::parse(R"({"all": [
      {"ID": "2", "StepSubType": 10, "Radius": 1}, {"ID": "1", "StepSubType": 11, "Radius": 15}]})"));
  Boot();
  // Empties the log of what booting wrote, since the match below allows exactly three lines.
  TakeLog();
  EXPECT_FLOAT_EQ(Get<PaintManager>()->GetBrushGroupData(Image)->Radius, 1.5f);
  EXPECT_FALSE(Get<PaintManager>()->GetBrushGroupData(Color));
  EXPECT_FALSE(Get<PaintManager>()->GetBrushID(Color));
  EXPECT_FALSE(Get<BrushManager>()->GetData("Null"));
  EXPECT_FALSE(Get<BrushManager>()->GetData("nope"));
  EXPECT_THAT(TakeLog(), ElementsAre("PaintErro:ID_1-Type_Color", "PaintErro:ID_1-Type_Color",
                                     "BrushID Erro:nope"));
}

TEST_F(Brushes, EachPainterScalesTheRadiusAndOnlyGroupZeroTakesTheColour) {
  Launch();
  Node* emitter = Node::Create("Emitter");
  auto* first = emitter->Add<MyPaintDecal>();
  auto* second = Node::Create("Hidden", emitter)->Add<MyPaintReplaceImage>();
  // Switched off before the cache gathers its painters, so the test also proves that inactive ones
  // are found.
  second->GetNode()->SetActive(false);
  first->RadiusMul = 2;
  second->RadiusMul = 0;
  second->group = 1;
  MyHitCache cache;
  cache.InitPaintTexture(emitter);

  const engine::TexturePtr textures[] = {engine::Texture::Create({1, 1}), nullptr};
  // The first painter gets 0.4 * 2 = 0.8; a multiplier of 0 is expected to give 0.3, not 0.
  cache.ChangerPaintTexture(engine::Color::Black(), 0.4f, textures);
  EXPECT_FLOAT_EQ(first->radius, 0.8f);
  EXPECT_FLOAT_EQ(second->radius, 0.3f);
  EXPECT_EQ(first->color, engine::Color::Black());
  EXPECT_EQ(second->blend.color, engine::Color::White());
  EXPECT_EQ(second->blend.texture, textures[0]);
}

TEST_F(Brushes, CoverageIsTheMeanOverAllCounters) {
  Launch();
  Node* cloth = Node::Create("Cloth");
  // 1 and 0.6 count as covered and 0.4 does not, giving 1, 0, 1, 1; the second counter adds zeros,
  // which halves the mean.
  cloth->Add<engine::PaintableTexture>()->Replace(nullptr, {1, 0.4f, 0.6f, 1});
  cloth->Add<MyChannelCounter>();
  Node::Create("Watches nothing")->Add<MyChannelCounter>();
  EXPECT_TRUE(MyChannelCounter::UpdateCount());
  EXPECT_EQ(MyChannelCounter::RGBA, engine::Vec4(0.5f, 0, 0.5f, 0.5f));
  EXPECT_FALSE(MyChannelCounter::UpdateCount());
}

}  // namespace
