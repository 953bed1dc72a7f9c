/*
 * Turns clicks on two buttons into calls to the step manager, which does the actual change of
 * step. The next button also resets its look at each enabling and then shows its effect at once,
 * after a delay, or not at all, as ShowDelayTime says.
 */
#include "flow/screens/game/StepButtons.h"

#include <fmt/core.h>

#include "core/registry/SC.h"
#include "core/timers/TimerManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "flow/steps/StepManager.h"

void NextBtn::Describe(engine::Fields& fields) { fields.Add("ShowDelayTime", ShowDelayTime); }

void NextBtn::OnCreate() {
  GetNode()->At<engine::Button>(".")->onClick.Add({this, &NextBtn::NextStep});
  EffNode = GetNode()->Find("Eff");
  Animator = GetNode()->Get<engine::Animator>();
}

void NextBtn::OnEnable() {
  if (Animator) {
    // The animation may have been stopped at any size during the last showing, so it is switched
    // off first and the scale then put back to 1.
    Animator->SetEnabled(false);
    GetNode()->SetLocalScale(engine::Vec3(1));
  }
  // Without the child there is no timer either, so the animator stays off as well. ShowEff can
  // therefore use EffNode without a check.
  if (!EffNode) return;
  // A delay of 0 shows the effect now and needs no timer; kNever hides it for good; 3 hides it and
  // lets ShowEff bring it back three seconds later.
  EffNode->SetActive(ShowDelayTime == 0);
  if (ShowDelayTime == 0 || ShowDelayTime == kNever) return;
  SC::GetC<TimerManager>()->CreateDelayTimeOne(TimerType::Battle,
                                               fmt::format("NextBtnEff{}", TimerCount::GetIndex()),
                                               ShowDelayTime, {this, &NextBtn::ShowEff});
}

void NextBtn::ShowEff() {
  EffNode->SetActive(true);
  if (Animator) Animator->SetEnabled(true);
}

void NextBtn::NextStep() { SC::GetC<StepManager>()->NextStepBtnClick(); }

void LastBtn::OnCreate() {
  GetNode()->At<engine::Button>(".")->onClick.Add({this, &LastBtn::LastStep});
}

void LastBtn::LastStep() { SC::GetC<StepManager>()->LastStepBtnClick(); }
