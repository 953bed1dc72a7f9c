/*
 * Shows a hand until its guide step is finished, and finishes the step when the control is used
 * while the hand shows.
 */
#include "flow/screens/GuideHint.h"

#include "engine/scene/Node.h"
#include "ui/guide/GuideManager.h"

void GuideHint::ShowUnlessFinished() const {
  hand->SetActive(!SC::GetC<GuideManager>()->GetGuideFinished(step));
}

void GuideHint::Hide() const { hand->SetActive(false); }

void GuideHint::Follow() const {
  if (!hand->IsActiveInHierarchy()) return;
  SC::GetC<GuideManager>()->SetGuideFinished(step, true, /*callback=*/false);
  Hide();
}
