/*
 * Makes the on-screen posing handles and turns drags into moves of the IK goals' cubes. Body,
 * hands and feet move with the pointer as far as CheckCanMove allows, while an elbow's cube
 * circles a pivot at the middle of the arm. Dragging an elbow raises the weight of its goal, and
 * dragging the hand lowers it again. After an accepted move, the elbow cubes and pivots are placed
 * anew from the arms.
 */
#include <algorithm>

#include "core/helpers/MathHelper.h"
#include "dressup/posing/BodyIKManager.h"
#include "dressup/posing/TPlayerComponent.h"
#include "engine/base/Enum.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "ui/widgets/UpdateTitleComponent.h"

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using enum ControlPart;

namespace {

/// An arm whose elbow is nearer than this to its middle counts as straight.
constexpr float kStraightArm = 0.3f;
// Used as a mixing factor from the arm's middle to the elbow: 1 is the elbow itself, and 1.1 lies
// a tenth of that distance beyond it.
constexpr float kBeyondElbow = 1.1f;
constexpr float kElbowDegreesPerSecond = 300;
/// To either side of where the elbow points by itself, in degrees.
constexpr float kElbowRange = 50;

struct Area {
  Vec2 min, max;

  // Clamping leaves a point unchanged exactly when it is inside, so the edges belong to the area.
  bool Contains(Vec2 p) const { return p == glm::clamp(p, min, max); }
};
constexpr Area kStageArea{{-3.5f, -4}, {3.5f, 6}};
constexpr Area kBodyArea{{-3, -3}, {3, 5}};

float FrameTime() { return engine::Scene::Current().DeltaTime(); }

float DegreesBetween(Vec3 a, Vec3 b) {
  // Works for vectors of any length other than zero and stays accurate near 0 and 180 degrees. The
  // result has no sign.
  return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

void AddWeight(engine::FullBodyIk::Goal& goal, float change) {
  goal.weight = std::clamp(goal.weight + change, 0.f, 1.f);
}

}  // namespace

void BodyIKManager::CreateHandle(BodyIKItem& item) {
  engine::Require(GUIItem, "the scene has no posing handle at Canvas/Image");
  const ControlPart part = item.part;
  item.image = GUIItem->Clone(GUIItem->Parent());
  item.image->SetName(engine::EnumName(part) + "Handle");
  item.image->SetLocalScale(Vec3(1));
  item.image->At(IsElbow(part) ? "Turn" : "Move")->SetActive(true);

  auto* handle = item.image->At<UpdateTitleComponent>(".");
  // An elbow's handle follows the pivot at the arm's middle; the others follow their own cube.
  handle->targetTrans = IsElbow(part) ? item.benchmarkObj : item.controlCube;
  handle->targetTrans->Add<TPlayerComponent>()->SetCallback(
      {handle, &UpdateTitleComponent::ChangeTitlePos});

  if (IsElbow(part)) {
    // Behind the hand's handle, which it overlaps when the arm is folded.
    item.image->SetSiblingIndex(GUIItem->SiblingIndex());
    handle->mCallback = {this, [this, part](Vec2 delta, Node*) { DragElbow(part, delta); }};
    handle->mDownCallback = {this, [this, part] { PressElbow(part); }};
    // The arm also moves without a drag, as when a pose is played.
    handle->mFrameCallback = {this, [this, part](Node* pivot) {
                                if (pivot && IsControl) pivot->SetPosition(MiddleOfArm(part));
                              }};
  } else {
    handle->mCallback = {this, [this, part](Vec2 delta, Node*) { Drag(part, delta); }};
  }
}

void BodyIKManager::Drag(ControlPart part, Vec2 delta) {
  const Node* cube = ControlCube(part);
  const engine::Camera* camera = engine::Camera::Main();
  if (!cube || !camera) return;
  const Vec3 candidate =
      camera->ScreenToWorld(camera->WorldToScreen(cube->Position()) + Vec3(delta, 0));
  if (CheckCanMove(part, candidate)) {
    Place(part, candidate);
    RefreshElbowPosition();
    RefreshElbowMiddle();
  }
  // Happens even when the move was refused. At 60 frames per second a call takes off about 0.017,
  // so a full weight is gone after some 60 calls.
  if (part == LeftHand) AddWeight(GoalOf(LeftElbow), -FrameTime());
  if (part == RightHand) AddWeight(GoalOf(RightElbow), -FrameTime());
}

bool BodyIKManager::CheckCanMove(ControlPart part, Vec3 pos) const {
  if (!kStageArea.Contains(pos)) return false;
  if (part == Body) {
    const auto clears = [&](const Node* foot) {
      // With a foot at y = -2 and an offset of 0.5, the body may go down to -1.5. A foot without a
      // control sets no limit.
      return !foot || pos.y >= foot->Position().y + FootHighestOffset;
    };
    return kBodyArea.Contains(pos) && clears(ControlCube(LeftFoot)) &&
           clears(ControlCube(RightFoot));
  }
  const Node* body = ControlCube(Body);
  // Without a body control there is nothing to measure against, so only the stage limits the part.
  if (!body || IsElbow(part)) return true;
  if (part == LeftFoot || part == RightFoot) return pos.y <= body->Position().y - FootHighestOffset;

  // A hand stays on its own side, however the character is turned.
  const Node* character = mControlBody->GetNode()->At("../..");
  const float side = character->ToLocal(pos).x - body->LocalPosition().x;
  return part == LeftHand ? side >= 0 : side <= 0;
}

const engine::FullBodyIk::Chain& BodyIKManager::ArmOf(ControlPart elbow) const {
  return elbow == LeftElbow ? mControlBody->leftArm : mControlBody->rightArm;
}

Vec3 BodyIKManager::MiddleOfArm(ControlPart elbow) const {
  const auto& arm = ArmOf(elbow);
  // A goal's target tells where the hand is meant to be; the hand bone serves only when the arm
  // has no target.
  const auto& hand = arm.effector.target ? arm.effector.target : arm.end;
  return (arm.upper->Position() + hand->Position()) / 2.f;
}

void BodyIKManager::RefreshElbowPosition() {
  DoCallbackMeth([this](BodyIKItem& item) {
    if (IsElbow(item.part)) Place(item.part, item.origin->Position());
  });
}

void BodyIKManager::RefreshElbowMiddle() {
  DoCallbackMeth([this](BodyIKItem& item) {
    if (!IsElbow(item.part)) return;
    const Vec3 middle = MiddleOfArm(item.part);
    const Vec3 elbow = item.origin->Position();
    const bool straight = glm::distance(elbow, middle) < kStraightArm;
    // With the middle at x = 0 and the elbow at x = 0.5, the cube goes to 0.55. At a distance of
    // 0.2 the arm is straight and gives no clear direction, so the cube goes one unit along z from
    // the elbow instead.
    Place(item.part, straight ? elbow + Vec3(0, 0, 1) : glm::mix(middle, elbow, kBeyondElbow));
    item.benchmarkObj->SetPosition(middle);
  });
}

void BodyIKManager::PressElbow(ControlPart elbow) {
  if (!IsControl) return;
  RefreshElbowMiddle();
  Node& pivot = *mControlList.at(elbow).benchmarkObj;
  // Turns the pivot's z axis along the arm towards the hand, which is the axis DragElbow rotates
  // about. The pivot must already be at the arm's middle, hence the refresh before it.
  pivot.SetRotation(engine::LookRotation(ArmOf(elbow).end->Position() - pivot.Position()));
  ChangeWeight(elbow, 1);
}

void BodyIKManager::DragElbow(ControlPart elbow, Vec2 delta) {
  const BodyIKItem& item = mControlList.at(elbow);
  const Vec3 pivot = item.benchmarkObj->Position();
  // The elbow of a straight arm lies almost on the axis, so there is nothing to swing round.
  if (glm::distance(item.origin->Position(), pivot) < kStraightArm) return;

  const Vec3 point = item.controlCube->Position();
  const Vec3 axis = item.benchmarkObj->Rotation() * Vec3(0, 0, 1);
  // Only the sign of the horizontal movement counts, not its size. At 60 frames per second a call
  // turns the cube by 5 degrees.
  const float turn = (delta.x < 0 ? -1.f : 1.f) * FrameTime() * kElbowDegreesPerSecond;
  const Vec3 candidate = MathHelper::RotateFoward(point, pivot, axis, turn);

  const Vec3 reference = ArmOf(elbow).freeBend;
  const float angle = DegreesBetween(candidate - pivot, reference);
  // Past the range, a turn is refused only if it leads farther out: from 70 degrees, 75 is refused
  // but 65 is accepted, so an elbow that starts outside can be brought back.
  if (angle > kElbowRange && angle > DegreesBetween(point - pivot, reference)) return;
  AddWeight(GoalOf(elbow), FrameTime());
  Place(elbow, candidate);
}
