/*
 * Decides from two saved values, the guide index and the current sub-step, whether its hand shows.
 * A change of either leads to Evaluate, which shows, hides or finishes the step; Update finishes
 * it on a press. Finishing moves the index on, which makes the marker of the following step due.
 */
#include "ui/guide/GuideNode.h"

#include "core/helpers/ScreenHelper.h"
#include "core/storage/RoleData.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "flow/steps/StepManager.h"
#include "ui/guide/GuideManager.h"

void GuideNode::Describe(engine::Fields& fields) {
  fields.Add("GuideStep", GuideStep).Add("FStepSubType", FStepSubType);
  fields.Add("StepSubType", StepSubType).Add("GuideShowItem", GuideShowItem);
}

void GuideNode::OnCreate() {
  Item = GetNode()->Child(0);
  engine::Require(Item, GetNode()->Path() + " has no hand");
  // Bound once for the marker's life, while the sub-step is followed only between OnEnable and
  // OnDisable.
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::GuideIndex, {this, &GuideNode::Evaluate});
}

void GuideNode::OnEnable() {
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::StepSubType, {this, &GuideNode::Evaluate}, true);
}

void GuideNode::OnDisable() {
  SC::GetC<RoleData>()->UnBind(StoreKeyLocal::StepSubType, {this, &GuideNode::Evaluate});
}

void GuideNode::Update() {
  const engine::Input& input = engine::Input::Get();
  // A hidden hand must not let a press finish its step.
  if (Item->IsActiveInHierarchy() && input.PointerDown() &&
      ScreenHelper::PointOnItem(input.PointerPosition(), Item->Name())) {
    Finish(true);
  }
}

void GuideNode::Evaluate() {
  const GuideManager* guide = SC::GetC<GuideManager>();
  const ::StepSubType now = SC::GetC<StepManager>()->GetStepSubType();
  const bool overtaken = FStepSubType != ::StepSubType::None && now == FStepSubType;
  // Step 3 is due while the index is 2 and the sub-step fits.
  const bool due = (StepSubType == ::StepSubType::None || now == StepSubType) &&
                   guide->GetGuideIndex() == int(GuideStep) - 1;
  // An overtaken step finishes whatever the index says; a due one that was already done is passed
  // over. Both stay silent, so Evaluate does not set off another round of itself.
  if (overtaken || (due && guide->GetGuideFinished(GuideStep))) {
    Finish(false);
  } else {
    Show(due);
  }
}

void GuideNode::Show(bool show) {
  Item->SetActive(show);
  if (GuideShowItem) GuideShowItem->SetActive(show);
}

void GuideNode::Finish(bool announce) {
  Show(false);
  GuideManager* guide = SC::GetC<GuideManager>();
  // The flag is saved before the index is announced, so listeners see both changes.
  guide->SetGuideFinished(GuideStep, true, false);
  guide->SetGuideIndex(int(GuideStep), announce);
}
