/*
 * Finds the animator once on creation and publishes TurnBack by name, so OnCreate has to run
 * before an event calls it.
 */
#include "dressup/character/PlayerAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"

void PlayerAnimation::OnCreate() { ChildrenAni = GetNode()->At<engine::Animator>("Player"); }

void PlayerAnimation::TurnBack() { ChildrenAni->SetBool("Run", false); }

void PlayerAnimation::Describe(engine::Fields& fields) {
  fields.Method("TurnBack", this, &PlayerAnimation::TurnBack);
}
