/*
 * Checks the text, random, geometry, row and particle helpers by their results on small inputs.
 * Helpers that work on nodes get a scene of their own, created before the first node. Bad input is
 * expected to be logged and replaced by a harmless result, not to throw.
 */
#include <gmock/gmock.h>

#include "core/helpers/CHelper.h"
#include "core/helpers/Helper.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;

TEST(HelperTest, ReadsListsColoursAndVectors) {
  // Ranges include both ends, leading zeros go, and a range that runs backwards, 9-7, gives
  // nothing.
  EXPECT_THAT(Helper::ListString("1-3;007;9-7"), ElementsAre("1", "2", "3", "7"));
  EXPECT_THAT(Helper::ListString(""), ElementsAre());
  EXPECT_EQ(CHelper::GetColorFromStr("255,51,0"), (engine::Color{1, 0.2f, 0, 1}));
  EXPECT_EQ(CHelper::GetColorFromStr("0,0,1,0.5", true), (engine::Color{0, 0, 1, 0.5f}));
  EXPECT_EQ(CHelper::GetColorFromStr("12"), engine::Color::White());
  EXPECT_EQ(CHelper::GetVecFromStr("(0.000000, 90.500000, x)"), Vec3(0, 90.5f, 0));
  // Two numbers are x and z, with y at 0. Four numbers are refused as a whole and give the zero
  // vector.
  EXPECT_EQ(CHelper::GetVecFromStr("\"1,2\""), Vec3(1, 0, 2));
  EXPECT_EQ(CHelper::GetVecFromStr("1,2,3,4"), Vec3(0));
  // A point of three numbers keeps its first and last: 3,4,5 becomes (3, 5).
  EXPECT_THAT(CHelper::GetVecListFromStr("1,2;3,4,5"), ElementsAre(Vec2(1, 2), Vec2(3, 5)));
  EXPECT_EQ(CHelper::GetTrim(" [a,b] ", "[", "]"), "a,b");
  EXPECT_EQ(CHelper::GetTrim("[", "[", "]"), "");
  // Doubled braces stand for single ones, so the argument ends up between a literal pair.
  EXPECT_EQ(CHelper::Format("{1} of {{{0}}}", {"a", "b", "unused"}), "b of {a}");
}

TEST(HelperTest, LogsAndSkipsWhatIsNoNumber) {
  engine::LogRecorder log;
  EXPECT_THAT(Helper::ListString("1;two;3;4-2000000000"), ElementsAre("1", "3"));
  EXPECT_EQ(Helper::RandomIntBothByStr("5-many"), 0);
  EXPECT_EQ(CHelper::Format("{0} and {1}", {"one"}), "{0} and {1}");
  // Four inputs above are bad: a word, a huge range, a range with a word for its end, and a
  // placeholder without an argument.
  EXPECT_EQ(log.Take().size(), 4u);
}

TEST(HelperTest, DrawsReachEveryAllowedValueAndNoOther) {
  const auto drawn = [](auto draw) {
    std::set<int> values;
    // With 500 draws, the chance of missing one of three equally likely values is about (2/3)^500,
    // so the test does not fail by bad luck.
    for (int i = 0; i < 500; ++i) values.insert(draw());
    return values;
  };
  EXPECT_THAT(drawn([] { return CHelper::RandomInt(2, 4); }), ElementsAre(2, 3));
  EXPECT_THAT(drawn([] { return Helper::RandomIntBothByStr("2-4"); }), ElementsAre(2, 3, 4));
  // An index with weight 0 must never come up, which leaves 1 and 3. When all weights are 0, the
  // answer is index 0.
  EXPECT_THAT(drawn([] {
                return Helper::GetRandomWeightIndex({"0;2;0;5;0", ';'});
              }),
              ElementsAre(1, 3));
  EXPECT_THAT(drawn([] { return Helper::GetRandomWeightIndex({0, 0}, 0); }), ElementsAre(0));
  EXPECT_THAT(CHelper::RandomSeveralByNumBoth(4, 6, 9), testing::UnorderedElementsAre(4, 5, 6));
}

TEST(HelperTest, Geometry) {
  // Each component moves by 0.5 towards its target, though the step is given as negative: 0 rises
  // to 0.5, 0.75 stops at 1, and 1 falls to 0.5.
  EXPECT_EQ(CHelper::CheckAddVec3({0, 0.75f, 1}, {1, 1, 0}, Vec3(-0.5f)), Vec3(0.5f, 1, 0.5f));
  // The distance is the root of 3, about 1.73, which lies between the two limits.
  EXPECT_TRUE(CHelper::IsLessThan(Vec3(0), Vec3(1), 1.8f));
  EXPECT_FALSE(CHelper::IsLessThan(Vec3(0), Vec3(1), 1.7f));
  // The last two points are equally far by the sum of their coordinates, 20, but squared distances
  // of 200 and 250 decide for (10, 10).
  EXPECT_EQ(CHelper::NearestPos({0, 0}, {{60, 50}, {10, 10}, {5, 15}}), Vec2(10, 10));
  EXPECT_LT(glm::distance(CHelper::RotateFoward({2, 0, 0}, {1, 0, 0}, 90), {1, 1, 0}), 1e-5f);
  EXPECT_EQ(CHelper::DealWithVector3({88, 10, 100}), Vec3(90, 0, 90));
  EXPECT_EQ(CHelper::DealWithVector3({275, 100, 250}), Vec3(270, 0, 0));
  EXPECT_EQ(CHelper::DealWithVector3({88, 0, 45}), Vec3(88, 0, 45));
  // Each y becomes 1 - y: 0 gives 1 and 2 gives -1.
  EXPECT_THAT(CHelper::FlipArray({{0, 0}, {1, 2}}), ElementsAre(Vec2(0, 1), Vec2(1, -1)));
}

TEST(HelperTest, ReusesHiddenRowsBeforeCopyingTheTemplate) {
  engine::Scene scene;
  Node* row = Node::Create("Item", Node::Create("List"));
  CHelper::HideItem(row);
  Node* first = CHelper::CreateItem(row);
  Node* second = CHelper::CreateItem(row);
  first->SetLocalScale(Vec3(3));
  // Hides both copies, which makes them available again. The scale set on the first has to be
  // undone when it is reused.
  CHelper::HideItem(row);

  EXPECT_EQ(CHelper::CreateItem(row), first);
  EXPECT_EQ(first->LocalScale(), Vec3(1));
  // Asking for the template's own name passes over the hidden second row, which the next plain
  // request then gets.
  EXPECT_NE(CHelper::CreateItem(row, /*sameName=*/true), second);
  EXPECT_EQ(CHelper::CreateItem(row), second);
  EXPECT_FALSE(row->IsActive());
}

TEST(HelperTest, ALoopingChildLeavesOnlyTheEffectsOwnLength) {
  engine::Scene scene;
  Node* effect = Node::Create("Effect");
  auto* child = Node::Create("Child", effect)->Add<engine::ParticleSystem>();
  child->Settings = {.Duration = 9, .Lifetime = {1, 4}};
  EXPECT_EQ(CHelper::AllParticleSystemLength(effect), 4);
  child->Settings.Loop = true;
  EXPECT_EQ(CHelper::AllParticleSystemLength(effect), 0);
  // Delay and duration of the effect's own system make 0.5 + 2. The child still loops and adds
  // nothing.
  effect->Add<engine::ParticleSystem>()->Settings = {.StartDelay = 0.5f, .Duration = 2, .Rate = 1};
  EXPECT_EQ(CHelper::AllParticleSystemLength(effect), 2.5f);
}

}  // namespace
