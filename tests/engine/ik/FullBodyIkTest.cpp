/*
 * Checks a solver for two-bone limbs on bare points, then the component that poses a whole
 * skeleton. The fixture builds a figure of named bones, the tests set goals in its space, and
 * Place runs frames before it reads a bone back. As the figure is turned and scaled, mixing up its
 * space with the world's gives a wrong position.
 */
#include "engine/ik/FullBodyIk.h"

#include <gmock/gmock.h>

#include "engine/ik/Limb.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

MATCHER_P(IsAt, point, "") { return glm::distance(arg, point) < 2e-3f; }

Limb Solved(const Limb& limb, Vec3 target, Vec3 bend) {
  const LimbTurns turns = SolveLimb(limb, BendOf(limb, {0, 0, -1}), target, bend);
  const Vec3 joint = limb.root + turns.upper * (limb.joint - limb.root);
  // Both turns start from the resting limb, so the lower one is not applied on top of the upper.
  return {limb.root, joint, joint + turns.lower * (limb.end - limb.joint)};
}

TEST(Limb, GoesAsNearToItsTargetAsItsBonesAllow) {
  const Limb leg{{0, 0, 0}, {0, -3, 0}, {0, -5, 0}};
  // Bones of 3 and 2 put the end 1 to 5 from the root: a target at 9 gives 5, one at 0.2 gives 1,
  // and one on the root, which has no direction, gives 1 along the resting limb.
  const std::pair<Vec3, Vec3> targetAndEnd[] = {
      {{1, -3, 2}, {1, -3, 2}}, {{0, 4, 0}, {0, 4, 0}},      {{0, 0, -2}, {0, 0, -2}},
      {{9, 0, 0}, {5, 0, 0}},   {{0.2f, 0, 0}, {1.f, 0, 0}}, {{0, 0, 0}, {0, -1, 0}}};
  for (const auto& [target, end] : targetAndEnd) {
    EXPECT_THAT(Solved(leg, target, {0, 0, -1}).end, IsAt(end));
  }
  EXPECT_THAT(Solved(leg, {9, 0, 0}, {0, 0, -1}).joint, IsAt(Vec3(3, 0, 0)));
  // Equal bones fold shut, so here the end does reach the root.
  EXPECT_THAT(Solved({{0, 0, 0}, {0, -2, 0}, {0, -4, 0}}, {0, 0, 0}, {1, 0, 0}).end, IsAt(Vec3(0)));
}

TEST(Limb, TheJointIsAHingeThatPointsAlongTheBend) {
  const Limb leg{{0, 0, 0}, {0, -5, 0}, {0, -10, 0}};
  const Vec3 kneecap{0, 0, -1};
  // Half of 8 is 4 and sqrt(25 - 16) is 3, so the knee stands out by 3; the bend's 7 along the
  // limb must not count.
  EXPECT_THAT(Solved(leg, {0, -8, 0}, {1, 7, 0}).joint, IsAt(Vec3(3, -4, 0)));
  const LimbTurns turns = SolveLimb(leg, kneecap, {0, -8, 0}, {1, 0, 0});
  EXPECT_THAT(turns.upper * kneecap, IsAt(Vec3(0.8f, 0.6f, 0)));
  EXPECT_THAT(turns.lower * kneecap, IsAt(Vec3(0.8f, -0.6f, 0)));
}

/// A turned and scaled stick figure with straight limbs, whose bones no clip moves.
class FullBodyIkTest : public testing::Test {
 protected:
  FullBodyIkTest() {
    Node* pelvis = Bone("Pelvis", figure, {0, 4, 0});
    for (const auto& [side, x] : {std::pair<std::string, float>{"L", 0.5f}, {"R", -0.5f}}) {
      Node* arm = Bone("UpperArm" + side, pelvis, {x, 2, 0});
      Bone("Hand" + side, Bone("Forearm" + side, arm, {0, -1, 0}), {0, -1, 0});
      Node* leg = Bone("Thigh" + side, pelvis, {x, 0, 0});
      Bone("Foot" + side, Bone("Calf" + side, leg, {0, -2, 0}), {0, -2, 0});
    }
    figure->SetLocalEuler({0, 120, 0});
    figure->SetLocalScale(Vec3(0.9f));
    EXPECT_TRUE(ik->FindBones(*figure));
  }

  static Node* Bone(const std::string& name, Node* parent, Vec3 position) {
    Node* bone = Node::Create(name, parent);
    bone->SetLocalPosition(position);
    return bone;
  }
  FullBodyIk::Goal At(Vec3 position, float weight = 1) {
    return {Bone("Goal", figure, position), weight};
  }
  /// In the figure's space, after some frames.
  Vec3 Place(const Node* bone) {
    for (int frame = 0; frame < 3; ++frame) scene.Step(0.1f);
    return figure->ToLocal(bone->Position());
  }

  Scene scene;
  Node* figure = Node::Create("Figure");
  FullBodyIk* ik = figure->Add<FullBodyIk>();
};

TEST_F(FullBodyIkTest, ACrouchKeepsTheFeetDownAndBendsKneesForwardAndElbowsBack) {
  ik->body = At({0, 3, 0});
  ik->leftLeg.effector = At({0.5f, 0, 0});
  ik->rightLeg.effector = At({-0.5f, 0, 0});
  ik->leftLeg.maintainRotationWeight = 1;
  ik->leftArm.effector = At({0.5f, 4, 0});
  EXPECT_THAT(Place(ik->pelvis), IsAt(Vec3(0, 3, 0)));
  EXPECT_THAT(Place(ik->rightLeg.end), IsAt(Vec3(-0.5f, 0, 0)));
  EXPECT_THAT(Place(ik->leftArm.end), IsAt(Vec3(0.5f, 4, 0)));
  // Hip and foot are 3 apart on bones of 2, which pushes the knee out by about 1.3.
  EXPECT_LT(Place(ik->leftLeg.lower).z, -1);
  EXPECT_LT(Place(ik->rightLeg.lower).z, -1);
  EXPECT_GT(Place(ik->leftArm.lower).z, 0.2f);
  EXPECT_GT(Place(ik->leftArm.lower).x, 1);

  const Vec3 up{0, 1, 0};
  // Only the left foot maintains its rotation; the right one tilts with its calf.
  EXPECT_THAT(ik->leftLeg.end->Rotation() * up, IsAt(up));
  EXPECT_THAT(ik->rightLeg.end->Rotation() * up, IsAt(ik->rightLeg.lower->Rotation() * up));
}

TEST_F(FullBodyIkTest, WeightsShareThePoseWithTheAnimationAndLeaveNoTrace) {
  ik->rightArm.effector = At({-0.5f, 5.6f, 0}, 0.5f);
  ik->rightArm.bendGoal = At({-0.5f, 0, -9});
  // Halfway from the resting 4 to 5.6 is 4.8. That is 1.2 below the shoulder, so the elbow sits
  // 0.6 down and 0.8 towards the bend goal.
  EXPECT_THAT(Place(ik->rightArm.end), IsAt(Vec3(-0.5f, 4.8f, 0)));
  EXPECT_THAT(Place(ik->rightArm.lower), IsAt(Vec3(-0.5f, 5.4f, -0.8f)));

  ik->SetEnabled(false);
  EXPECT_THAT(Place(ik->rightArm.lower), IsAt(Vec3(-0.5f, 5, 0)));
}

}  // namespace
}  // namespace engine
