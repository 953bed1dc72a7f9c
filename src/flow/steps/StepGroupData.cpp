/*
 * Parses a row of the step table into an ordered list of steps, each with its sub-steps and
 * display names. Find then serves as the way to move forward or back through that list.
 */
#include "flow/steps/StepGroupData.h"

#include <algorithm>

#include "core/config/Table.h"
#include "core/language/MessageManager.h"
#include "engine/base/Strings.h"

namespace {

template <class Enum>
std::optional<Enum> ParseKind(std::string_view number, const std::string& groupID) {
  // The number is cast as it is, without a check that the enum has such a value.
  if (const auto value = engine::ParseInt(number)) return Enum(*value);
  engine::LogError("Step group {}: \"{}\" is no number", groupID, number);
  return std::nullopt;
}

std::string DisplayName(auto kind) {
  const std::string name = engine::EnumName(kind);
  // The enum's own name is both the message key and the fallback text.
  return SC::GetC<MessageManager>()->GetMessageWithDefault(name, name);
}

}  // namespace

StepGroupData::StepGroupData(const engine::Json& row) : ID(RowText(row, "ID")) {
  for (const std::string& entry : engine::Split(RowText(row, "StepList"), ';')) {
    // "1-10,11" gives type 1 with sub-steps 10 and 11.
    const auto parts = engine::Split(entry, '-');
    const auto type = ParseKind<StepType>(parts[0], ID);
    // A step without a readable type is dropped together with its sub-steps.
    if (!type) continue;
    StepData step{*type, DisplayName(*type), {}};
    for (const std::string& number : engine::Split(parts.size() > 1 ? parts[1] : "", ',')) {
      if (const auto sub = ParseKind<StepSubType>(number, ID)) {
        step.SubDataList.push_back({*sub, DisplayName(*sub)});
      }
    }
    StepDataList.push_back(std::move(step));
  }
}

const StepData* StepGroupData::Find(StepType type, int offset) const {
  const auto found = std::ranges::find(StepDataList, type, &StepData::StepType);
  if (found == StepDataList.end()) return nullptr;
  const auto index = found - StepDataList.begin() + offset;
  // One past the last step or one before the first gives null, by which StepManager knows that the
  // list has ended.
  return index >= 0 && index < std::ssize(StepDataList) ? &StepDataList[index] : nullptr;
}
