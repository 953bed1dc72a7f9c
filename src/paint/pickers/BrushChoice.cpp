/*
 * Reads and changes the current paint sub-step and its brush through StepManager and PaintManager,
 * and keeps no state of its own. Families and sub-steps are matched by turning the enum name of
 * one into a value of the other.
 */
#include "paint/pickers/BrushChoice.h"

#include "core/helpers/Helper.h"
#include "core/registry/SC.h"
#include "flow/steps/StepManager.h"
#include "paint/PaintManager.h"

namespace BrushChoice {

StepSubType SubStepOf(ItemGroupType family) {
  return Helper::TryToStepSubType(engine::EnumName(family));
}

ItemGroupType CurrentFamily() {
  return Helper::TryToItemGroupType(engine::EnumName(SC::GetC<StepManager>()->GetStepSubType()));
}

std::optional<std::string> GetChooseID(ItemGroupType family) {
  auto* paint = SC::GetC<PaintManager>();
  const StepSubType subStep = SubStepOf(family);
  if (auto id = paint->GetBrushID(subStep)) return id;
  const auto fallback = paint->GetDefautID(subStep);
  if (fallback) paint->SetBrushID(subStep, fallback, false);
  return std::nullopt;
}

void EnterSubStep(StepSubType subStep, const std::optional<std::string>& leftBrush) {
  auto* steps = SC::GetC<StepManager>();
  auto* paint = SC::GetC<PaintManager>();
  const StepSubType current = steps->GetStepSubType();
  if (current == subStep) return;
  // A sub-step with no stored brush is left as it is, without leftBrush.
  if (paint->GetBrushID(current)) paint->SetBrushID(current, leftBrush, true);
  steps->SetStepSubType(subStep);
}

void BrushItemChoose(StepSubType subStep, const std::string& id,
                     const std::optional<std::string>& leftBrush) {
  // The sub-step changes first, so that listeners to the brush that ask for the current sub-step
  // get the new one.
  EnterSubStep(subStep, leftBrush);
  auto* paint = SC::GetC<PaintManager>();
  if (paint->GetBrushID(subStep) != id) paint->SetBrushID(subStep, id, true);
}

}  // namespace BrushChoice
