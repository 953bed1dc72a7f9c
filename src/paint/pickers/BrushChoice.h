#pragma once

#include <optional>
#include <string>

#include "core/types/ItemGroupType.h"
#include "core/types/StepSubType.h"

// What the brush pickers share. A family and its paint sub-step bear the same name.
namespace BrushChoice {

StepSubType SubStepOf(ItemGroupType family);
/// The family of the current sub-step.
ItemGroupType CurrentFamily();

/// The family's chosen brush. When none is stored, its default is stored silently for the next
/// time.
std::optional<std::string> GetChooseID(ItemGroupType family);

/// Makes `subStep` current. The sub-step that is left gets `leftBrush` in place of its brush: with
/// "Null" it stays without one, and with nothing its default comes back.
void EnterSubStep(StepSubType subStep, const std::optional<std::string>& leftBrush);
/// As EnterSubStep, and chooses the brush unless it is chosen already.
void BrushItemChoose(StepSubType subStep, const std::string& id,
                     const std::optional<std::string>& leftBrush);

}  // namespace BrushChoice
