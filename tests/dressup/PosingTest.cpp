/*
 * Opens the posing screen and checks how dragged handles move the control cubes, how the limbs
 * follow and how poses are stored and blended. TakeControl() comes first in each test: it boots
 * the game, waits for the control body and starts control. Drag() then sends pointer events to a
 * handle, BodyIKManager moves the matching cube if the limits allow it, and Point() reads where
 * the cube ended up. One test also replaces the character to see the controls torn down and
 * rebuilt.
 */
#include <gmock/gmock.h>

#include "core/storage/RoleData.h"
#include "dressup/character/PlayerManager.h"
#include "dressup/posing/BodyIKManager.h"
#include "dressup/posing/BodyIKTestComponent.h"
#include "engine/render/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/events/UiEvents.h"
#include "support/GameFixture.h"
#include "ui/screens/GUIManager.h"

namespace {

using engine::Node;
using engine::UiEvent;
using engine::Vec2;
using engine::Vec3;
using enum ControlPart;

// Positions pass through pixel and world conversions, so they are compared within 0.002 units and
// not exactly.
MATCHER_P(IsAt, point, "") { return glm::distance(arg, point) < 2e-3f; }

class PosingTest : public GameFixture {
 protected:
  void TakeControl() {
    Boot();
    Get<GUIManager>()->ShowGUIBase("PosingGUI");
    posing = Get<BodyIKManager>();
    // The control body isn't there at once after the screen opens. Frames run until it exists,
    // since StartControl() is meant to act on it.
    ASSERT_TRUE(RunUntil([&] { return posing->mControlBody.Get(); }));
    posing->StartControl();
    Frames();
  }

  Vec3 Point(ControlPart part) const { return posing->ControlCube(part)->Position(); }

  /// `delta` pixels in each of `frames`.
  void Drag(ControlPart part, Vec2 delta, int frames = 1) {
    Node* handle = Find(engine::EnumName(part) + "Handle");
    SendUiEvent(handle, UiEvent::PointerDown, {});
    for (int frame = 0; frame < frames; ++frame) {
      SendUiEvent(handle, UiEvent::Drag, {.delta = delta});
      Frames();
    }
  }

  BodyIKManager* posing = nullptr;
};

TEST_F(PosingTest, DragsMoveControlsWithinTheirLimitsAndOnlyInControl) {
  // At this size 150 pixels move a cube by 1 unit. The tests that keep the default size get 1 unit
  // from 100 pixels.
  options.screenSize = {1080, 1920};
  TakeControl();
  const Vec3 hand = Point(LeftHand);
  Drag(LeftHand, {150, 0});
  EXPECT_THAT(Point(LeftHand), IsAt(hand + Vec3(1, 0, 0)));

  Drag(RightFoot, {0, 300});
  // Raising the right foot by 300 pixels lifts the lower limit of the body, which must stay
  // FootHighestOffset above that foot. The same distance below the body caps the feet.
  const float lowest = Point(RightFoot).y + posing->FootHighestOffset;
  const float highest = Point(Body).y - posing->FootHighestOffset;
  // Each row gives a part, an x and y that are allowed, and a pair just past one limit. The hands
  // mirror each other: the left may not cross to negative x, nor the right to positive x.
  const std::tuple<ControlPart, Vec2, Vec2> acceptedAndRefused[] = {
      {Body, {2.9f, 1}, {3.2f, 1}},       {Body, {0, lowest + 0.1f}, {0, lowest - 0.1f}},
      {LeftHand, {3.2f, 1}, {3.6f, 1}},   {LeftHand, {0.5f, 1}, {-0.5f, 1}},
      {RightHand, {-0.5f, 1}, {0.5f, 1}}, {LeftFoot, {0, highest - 0.1f}, {0, highest + 0.1f}},
      {LeftElbow, {-3, 5.9f}, {-3, 6.1f}}};
  for (const auto& [part, accepted, refused] : acceptedAndRefused) {
    EXPECT_TRUE(posing->CheckCanMove(part, Vec3(accepted, 0))) << engine::EnumName(part);
    EXPECT_FALSE(posing->CheckCanMove(part, Vec3(refused, 0))) << engine::EnumName(part);
  }

  // 900 pixels would carry the hand 6 units, past its limit, and the move is refused whole instead
  // of being cut short. After ChangeWight() drags have no effect, so the hand stays at the 1 unit
  // from the first drag.
  Drag(LeftHand, {900, 0});
  posing->ChangeWight();
  Drag(LeftHand, {50, 0});
  Drag(LeftElbow, {50, 0});
  EXPECT_THAT(Point(LeftHand), IsAt(hand + Vec3(1, 0, 0)));
  EXPECT_EQ(posing->GoalOf(LeftElbow).weight, 0);
}

TEST_F(PosingTest, AnElbowTurnsFiftyDegreesEitherWayUntilItsHandIsDraggedAgain) {
  TakeControl();
  const auto& arm = posing->mControlBody->leftArm;
  // Signed angle of the elbow about the line from upper arm to hand, with 0 where the arm bends
  // freely. It reads the nodes and freeBend anew at each call, so it follows the current pose.
  const auto turned = [&] {
    const Vec3 axis = glm::normalize(arm.end->Position() - arm.upper->Position());
    const Vec3 elbow = arm.lower->Position() - arm.upper->Position();
    return glm::degrees(
        std::atan2(glm::dot(elbow, glm::cross(axis, arm.freeBend)), glm::dot(elbow, arm.freeBend)));
  };
  Drag(LeftHand, {2, 10}, 10);
  Drag(LeftElbow, {5, 0}, 40);
  EXPECT_NEAR(turned(), 47, 5);
  Drag(LeftElbow, {-5, 0}, 40);
  EXPECT_NEAR(turned(), -47, 5);
  EXPECT_THAT(arm.end->Position(), IsAt(Point(LeftHand)));

  // The drags add up to 6.1 pixels and hardly move the hand, but each counts as dragging it. Over
  // these 61 frames the elbow must return to its free bend.
  Drag(LeftHand, {0.1f, 0}, 61);
  EXPECT_NEAR(turned(), 0, 0.1);
}

TEST_F(PosingTest, PosesBlendAndAnUnstoredOneDoesNothing) {
  TakeControl();
  BodyIKTestComponent& panel = *BodyIKTestComponent::instance;
  const Vec3 first = Point(Body);
  // Nothing is stored yet, so this must change nothing. PlayPose() below does nothing either, as
  // it needs two poses and has only the first.
  panel.RestorePose();
  panel.StorePoseIndex1();
  Drag(Body, {0, -100});
  panel.PlayPose();
  Wait(0.5f);
  EXPECT_THAT(Point(Body), IsAt(first - Vec3(0, 1, 0)));

  panel.StorePoseIndex2();
  const auto pose = [](const char* key) { return Get<RoleData>()->GetRoleTempData(key); };
  // The poses lie 1 unit apart in height, so a share of 0.25 lowers the body by 0.25. A share of 3
  // is limited to 1 and gives the second pose.
  for (const auto& [share, drop] : {std::pair{0.25f, 0.25f}, {3.f, 1.f}}) {
    posing->PlayHalfPose(pose("TempPose1"), pose("TempPose2"), share);
    EXPECT_THAT(Point(Body), IsAt(first - Vec3(0, drop, 0)));
  }

  panel.PlayPose();
  Wait(0.3f);
  // Restoring in the middle of playback must also stop it, or the body would go on to the second
  // pose during the wait.
  panel.RestorePose();
  Wait(1);
  EXPECT_THAT(Point(Body), IsAt(first));
}

TEST_F(PosingTest, CubesCatchNoRaysAndShowOnlyOnRequest) {
  TakeControl();
  const Node* cube = Find("LeftHandCube");
  // Fetches the material anew on each call, because showing a cube may give it a different one.
  const auto shader = [&] { return cube->Get<engine::MeshRenderer>()->SharedMaterial()->shader; };
  EXPECT_EQ(cube->Get<engine::Collider>(), nullptr);
  EXPECT_EQ(shader(), engine::Shader::Hidden);
  Tap(Find("ShowCubeBtn"));
  EXPECT_EQ(shader(), engine::Shader::Unlit);
  Tap(Find("HideCubeBtn"));
  EXPECT_EQ(shader(), engine::Shader::Hidden);
}

TEST_F(PosingTest, ACharacterLeavesUnposedAndTheNextOneGetsTheControls) {
  TakeControl();
  Drag(Body, {0, -100});
  // The handle turns empty once the cube is destroyed. The pelvis is held by plain pointer and
  // read after ClearAll(), which relies on the character's nodes outliving their removal.
  const engine::Handle<Node> cube = posing->ControlCube(Body);
  const Node* pelvis = posing->mControlBody->pelvis;
  const float crouched = pelvis->LocalPosition().y;
  Get<PlayerManager>()->ClearAll();
  Frames(2);
  // Dragging the body down lowered the pelvis by bending the legs, so it has to rise again when
  // the character is let go.
  EXPECT_GT(pelvis->LocalPosition().y, crouched + 0.5f);
  EXPECT_FALSE(cube);
  EXPECT_FALSE(posing->IsControl);
  EXPECT_EQ(Find("BodyHandle"), nullptr);

  Get<PlayerManager>()->Start();
  ASSERT_TRUE(RunUntil([&] { return posing->ControlCube(Body); }));
  EXPECT_TRUE(posing->ControlCube(Body)->IsWithin(Get<PlayerManager>()->PlayerNode()));
}

}  // namespace
