/*
 * Steps a bare scene to check that ObjectActionComponent moves and turns its node evenly, lands
 * exactly on the target and reports arrival once.
 */
#include <gtest/gtest.h>

#include "dressup/character/ObjectActionComponent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Vec3;

class ObjectAction : public testing::Test {
 protected:
  void Run(float seconds) {
    // A step of 1/64 second is exact in binary, so frame times add up without rounding.
    for (int frame = 0; frame < int(seconds * 64); ++frame) scene.Step(1 / 64.f);
  }

  engine::Scene scene;
  engine::Node* node = engine::Node::Create("Mover");
  ObjectActionComponent* mover = node->Add<ObjectActionComponent>();
};

TEST_F(ObjectAction, MovesAndTurnsEvenlyAndReportsItsArrivalOnce) {
  std::string calls;
  mover->myEvent.Add([&] { calls += "event "; });
  mover->StartMove(Vec3(0), Vec3(4, 0, 0), 2, 1, [&] { calls += "callback "; });
  // Angles are blended as plain numbers, so 350 to 10 goes the long way round. Halfway is (350 +
  // 10) / 2 = 180, reported with either sign, hence the abs() below.
  mover->StartTurn(Vec3(0, 350, 0), Vec3(0, 10, 0), 2, {});
  Run(0.25f);
  EXPECT_NEAR(node->Position().x, 2, 1e-4);
  EXPECT_NEAR(std::abs(node->Euler().y), 180, 0.1);
  Run(1);
  EXPECT_EQ(node->Position(), Vec3(4, 0, 0));
  EXPECT_EQ(calls, "callback event ");
}

TEST_F(ObjectAction, ArrivesHoweverHardItBrakes) {
  mover->speedDown = 0.5f;
  mover->StartMove(Vec3(1, 0, 0), 1, 0, {});
  Run(11);
  EXPECT_EQ(node->LocalPosition(), Vec3(1, 0, 0));
}

}  // namespace
