#pragma once

#include <string>
#include <vector>

#include "core/types/StepSubType.h"
#include "core/types/StepType.h"
#include "engine/base/Json.h"

struct StepSubData {
  ::StepSubType StepSubType;
  std::string UIName;
};

struct StepData {
  ::StepType StepType;
  std::string UIName;
  std::vector<StepSubData> SubDataList;
};

/// The steps of a level, in order.
struct StepGroupData {
  /// "StepList" reads like "0-0;1-10,11". What is no number is logged and skipped.
  explicit StepGroupData(const engine::Json& row);

  /// The step `offset` places after the first one of that type; null when there is none.
  const StepData* Find(StepType type, int offset = 0) const;

  std::string ID;
  std::vector<StepData> StepDataList;
};
