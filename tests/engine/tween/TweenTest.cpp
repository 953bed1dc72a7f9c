/*
 * Drives tweens by stepping a scene with chosen times and checks the node they move. The scene is
 * declared before the node and nothing moves between steps, so each expected value follows from
 * the sum of the steps.
 */
#include "engine/tween/Tween.h"

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TweenTest : public testing::Test {
 protected:
  float X() const { return node->LocalPosition().x; }

  Scene scene;
  Node* node = Node::Create("Moved");
};

TEST_F(TweenTest, EasesFromWhereItFirstRunsAndEndsExactlyOnce) {
  int completions = 0;
  TweenLocalX(node, 20, 1).SetDelay(1).OnComplete([&] { ++completions; });
  scene.Step(0.5f);
  node->SetLocalPosition({10, 3, 0});
  scene.Step(1);
  // Half of the one-second run has passed after the delay. The start is 10, read when the run
  // began, and the default ease is at 0.75 there: 10 + 10 * 0.75.
  EXPECT_FLOAT_EQ(X(), 17.5f);
  scene.Step(7);
  scene.Step(1);
  EXPECT_EQ(node->LocalPosition(), Vec3(20, 3, 0));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(IsTweening(node));
}

TEST_F(TweenTest, LoopsTurnAndSwing) {
  TweenTurn(node, {0, 360, 0}, 4).SetEase(Ease::Linear).SetLoops(kEndless);
  TweenLocalX(node, 8, 4).SetEase(Ease::Linear).SetLoops(2, LoopStyle::BackAndForth);
  // 7 of 4 seconds is 1.75 turns, and the swing is 3 seconds into its way back: 8 - 6 = 2.
  scene.Step(7);
  EXPECT_NEAR(node->LocalEuler().y, 270, 0.01);
  EXPECT_FLOAT_EQ(X(), 2);
  scene.Step(402);
  // 409 seconds in all leave 1 second of a turn, a quarter; the swing ended long ago where it
  // began.
  EXPECT_NEAR(node->LocalEuler().y, 90, 0.01);
  EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(TweenTest, KillingStopsOnlyWhatMatchesAndCompletesNothing) {
  float named = 0, other = 0;
  TweenLocalX(node, 10, 1).OnComplete([] { ADD_FAILURE(); });
  TweenValue(nullptr, 0, 1, 1, [&](float v) { named = v; }).SetId("Named");
  TweenValue(nullptr, 0, 1, 1, [&](float v) { other = v; });
  KillTweens(node);
  KillTweens("Named");
  KillTweens("");
  // The cast picks the overload for nodes. A null node matches nothing, not even tweens started
  // with a null target.
  KillTweens(static_cast<Node*>(nullptr));
  scene.Step(1);
  EXPECT_THAT((std::vector{X(), named, other}), ElementsAre(0, 0, 1));
}

TEST_F(TweenTest, SequenceKeepsItsOrderThroughOneLongFrameAndLoops) {
  std::vector<float> seen;
  TweenSequence()
      .Wait(0.1f)
      .Then(TweenLocalX(node, 5, 0.2f))
      .With(TweenScale(node, Vec3(2), 0.7f))
      .Call([&] { seen.push_back(X() * node->LocalScale().x); })
      .Then(TweenLocalX(node, 9, 0.3f))
      .Call([&] { seen.push_back(X()); })
      .SetLoops(2);
  scene.Step(0.5f);
  EXPECT_TRUE(seen.empty());
  scene.Step(10);
  // The first call waits for the longer scale tween, until 0.8 seconds, and sees 5 * 2. One step
  // of 10 seconds must still stop at each call in both loops.
  EXPECT_THAT(seen, ElementsAre(10, 9, 10, 9));
}

TEST_F(TweenTest, CallbacksMayKillStartAndDestroy) {
  Node* doomed = Node::Create("Doomed");
  TweenSequence()
      .Call([&] {
        doomed->DestroyNow();
        KillTweens("Self");
        // Started in the middle of a step, these must not run until the next one, hence X() is
        // still 0 after the first.
        for (int i = 0; i < 100; ++i) TweenLocalX(node, 4, 1);
      })
      .Call([] { ADD_FAILURE(); })
      .SetId("Self");
  TweenValue(doomed, 0, 1, 1, [](float) { ADD_FAILURE(); });
  scene.Step(1);
  EXPECT_EQ(X(), 0);
  scene.Step(1);
  EXPECT_EQ(X(), 4);
}

}  // namespace
}  // namespace engine
