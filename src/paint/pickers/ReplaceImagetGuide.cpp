/*
 * Shows a pointing hand while its mode is current, unlocked and its guide step unfinished.
 * ModeChange decides that when ModeName changes, and Update ends it at a press by storing the step
 * as finished.
 */
#include "paint/pickers/ReplaceImagetGuide.h"

#include "core/registry/SC.h"
#include "core/storage/RoleData.h"
#include "core/storage/RoleManager.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/input/Input.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/Node.h"
#include "flow/modes/GameModeManager.h"
#include "ui/guide/GuideManager.h"

void ReplaceImagetGuide::Describe(engine::Fields& fields) { fields.Add("modeType", modeType); }

void ReplaceImagetGuide::OnCreate() {
  GuideNode = GetNode()->At("GuideHand");
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::ModeName, {this, &ReplaceImagetGuide::ModeChange},
                             true);
}

void ReplaceImagetGuide::ModeChange() {
  // When the mode matches but is still locked, neither branch runs and the hand keeps the state it
  // had.
  if (SC::GetC<GameModeManager>()->GetModeType() != modeType) {
    GuideNode->SetActive(false);
  } else if (SC::GetC<RoleManager>()->GetModeUnlock(modeType)) {
    GuideNode->SetActive(!SC::GetC<GuideManager>()->GetGuideFinished(GuideStep::ReplaceImageBursh));
  }
}

void ReplaceImagetGuide::Update() {
  // The hierarchy test also covers a hidden parent, so a press made while the hand is out of sight
  // does not finish the step.
  if (!GuideNode->IsActiveInHierarchy() || !engine::Input::Get().PointerDown()) return;
  SC::GetC<GuideManager>()->SetGuideFinished(GuideStep::ReplaceImageBursh, true, false);
  GuideNode->SetActive(false);
}
