/*
 * Runs a move and a turn side by side, each with its own progress from 0 to 1, speed and callback.
 * The start methods store the two ends, reset the progress to 0 and put the node at the start at
 * once; Update then advances whichever has not reached 1. The public end and speed fields serve
 * both as settings from the template and as the state of the running action, so a start with
 * arguments overwrites them.
 */
#include "dressup/character/ObjectActionComponent.h"

#include "core/helpers/CHelper.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using engine::Vec3;

namespace {

constexpr float kCrawlSpeed = 0.1f;

}  // namespace

void ObjectActionComponent::Describe(engine::Fields& fields) {
  using Self = ObjectActionComponent;
  fields.Add("mEndPos", mEndPos).Add("mEndEuler", mEndEuler).Add("mMoveSpeed", mMoveSpeed);
  fields.Add("mTurnSpeed", mTurnSpeed).Add("speedDown", speedDown).Add("myEvent", myEvent);
  fields.Add("PlayOnLoadMove", PlayOnLoadMove).Add("PlayOnLoadRotate", PlayOnLoadRotate);
  // StartMove is overloaded, so the cast picks the form without arguments.
  fields.Method("StartMove", this, static_cast<void (Self::*)()>(&Self::StartMove));
  fields.Method("StartMoveAndTurn", this, &Self::StartMoveAndTurn);
  fields.Method("ExcuteEvent", this, &Self::ExcuteEvent);
}

void ObjectActionComponent::OnStart() {
  if (PlayOnLoadMove) StartMove();
  if (PlayOnLoadRotate) StartTurn(mEndEuler, mTurnSpeed, {});
}

void ObjectActionComponent::StartMove(Vec3 startPos, Vec3 endPos, float speed, int posType,
                                      Action callback) {
  mStartPos = startPos;
  mEndPos = endPos;
  mMoveSpeed = speed;
  inWorld = posType != 0;
  mMoveCallback = std::move(callback);
  mMoveLerpNow = 0;
  Place(startPos);
}

void ObjectActionComponent::StartMove(Vec3 endPos, float speed, int posType, Action callback) {
  // The start is read in the same space that Place will write to; mixing the two would make the
  // node jump.
  const Vec3 here = posType != 0 ? GetNode()->Position() : GetNode()->LocalPosition();
  StartMove(here, endPos, speed, posType, std::move(callback));
}

void ObjectActionComponent::StartTurn(Vec3 startEuler, Vec3 endEuler, float speed,
                                      Action callback) {
  mStartEuler = startEuler;
  mEndEuler = endEuler;
  mTurnSpeed = speed;
  mTurnCallback = std::move(callback);
  mTurnLerpNow = 0;
  GetNode()->SetEuler(startEuler);
}

void ObjectActionComponent::StartTurn(Vec3 endEuler, float speed, Action callback) {
  StartTurn(GetNode()->Euler(), endEuler, speed, std::move(callback));
}

void ObjectActionComponent::StartMoveAndTurn() {
  StartMove();
  StartTurn(mEndEuler, mTurnSpeed, {});
}

void ObjectActionComponent::Update() {
  const float seconds = engine::Scene::Current().DeltaTime();
  if (mTurnLerpNow < 1) Turn(seconds);
  if (mMoveLerpNow < 1) Move(seconds);
}

void ObjectActionComponent::Turn(float seconds) {
  // The clamp makes the last value exactly 1, which the comparison below relies on. A speed of 0.5
  // takes two seconds; at 0 the turn never ends and its callback never runs.
  mTurnLerpNow = std::min(mTurnLerpNow + seconds * mTurnSpeed, 1.f);
  GetNode()->SetEuler(CHelper::LerpPos(mStartEuler, mEndEuler, mTurnLerpNow));
  if (mTurnLerpNow == 1) mTurnCallback();
}

void ObjectActionComponent::Move(float seconds) {
  const float slowed = mMoveSpeed - speedDown;
  // The loss is per frame, not per second: with mMoveSpeed 1 and speedDown 0.25 the frames run at
  // 0.75, 0.5, 0.25 and then 0.1. A move therefore always gets there, even from a speed of 0,
  // which takes ten seconds.
  mMoveLerpNow = std::min(mMoveLerpNow + seconds * (slowed > 0 ? slowed : kCrawlSpeed), 1.f);
  mMoveSpeed = std::max(slowed, kCrawlSpeed);
  Place(CHelper::LerpPos(mStartPos, mEndPos, mMoveLerpNow));
  if (mMoveLerpNow < 1) return;
  mMoveCallback();
  myEvent();
}

void ObjectActionComponent::Place(Vec3 position) const {
  if (inWorld) {
    GetNode()->SetPosition(position);
  } else {
    GetNode()->SetLocalPosition(position);
  }
}
