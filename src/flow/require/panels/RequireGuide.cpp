/*
 * Runs a lesson with two hand nodes, of which at most one is shown at a time. Enabling the
 * component schedules StartGuide1, which decides whether the lesson is due and, if so, shows the
 * first hand and listens to the card's button. Each tap on the card then swaps the hands and
 * starts or stops listening to the panel's GuideAction. A paint type reported there while the
 * second hand is up ends the lesson.
 */
#include "flow/require/panels/RequireGuide.h"

#include "core/registry/SC.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "flow/items/ItemGroupManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/require/panels/RequireGUI.h"
#include "ui/guide/GuideManager.h"

namespace {

/// Until then the panel may still replace the card's listeners.
constexpr float kStartDelay = 0.1f;

}  // namespace

void RequireGuide::Describe(engine::Fields& fields) { fields.Add("GuideLevel", GuideLevel); }

void RequireGuide::OnCreate() {
  Item1 = GetNode()->At("Item1");
  Item2 = GetNode()->At("Item2");
  ScaleBtn = GetNode()->At<engine::Button>("..");
}

void RequireGuide::OnEnable() { CallAfter(kStartDelay, {this, &RequireGuide::StartGuide1}); }

void RequireGuide::StartGuide1() {
  Active(false, false);
  // Taken off before the checks, so that enabling the component again doesn't leave the listener
  // on the card twice.
  ScaleBtn->onClick.Remove({this, &RequireGuide::Guide1Finished});
  auto* guide = SC::GetC<GuideManager>();
  // Guide2Finished records both steps together, so a lesson left halfway starts again with the
  // first hand.
  const bool learnt =
      guide->GetGuideFinished(GuideStep::Require1) && guide->GetGuideFinished(GuideStep::Require2);
  if (learnt || SC::GetC<LevelManager>()->GetNowLevelI(ModeType::Demo) < GuideLevel) return;
  guide->SetGuideFinished(GuideStep::Color, true, true);
  Active(true, false);
  ScaleBtn->onClick.Add({this, &RequireGuide::Guide1Finished});
}

void RequireGuide::Guide1Finished() {
  // The first hand doubles as the state: while it shows, the card counts as closed and this tap as
  // the one that opens it.
  const bool opening = Item1->IsActive();
  ListenToJumps(opening);
  Active(!opening, opening);
}

void RequireGuide::GuideAction(ItemGroupType type) {
  if (ItemGroupManager::IsPaint(type)) Guide2Finished();
}

void RequireGuide::Guide2Finished() {
  if (!Item2->IsActive()) return;
  Active(false, false);
  ScaleBtn->onClick.Remove({this, &RequireGuide::Guide1Finished});
  ListenToJumps(false);
  for (const GuideStep step : {GuideStep::Require1, GuideStep::Require2}) {
    SC::GetC<GuideManager>()->SetGuideFinished(step, true, true);
  }
}

void RequireGuide::ListenToJumps(bool listen) {
  auto* panel = GetNode()->GetInParents<RequireGUI>();
  if (!panel) return;
  // Removed in either case, so two calls to listen in a row still leave one listener.
  panel->GuideAction.Remove({this, &RequireGuide::GuideAction});
  if (listen) panel->GuideAction.Add({this, &RequireGuide::GuideAction});
}

void RequireGuide::Active(bool hand1, bool hand2) {
  Item1->SetActive(hand1);
  Item2->SetActive(hand2);
}
