#pragma once

#include "flow/items/ItemBaseData.h"

/// A lace: one row of "Config\LaceConfig". Its `StepSubType` is its slot.
struct LaceData : ItemBaseData {
  explicit LaceData(const engine::Json& row);

  std::string PrefabName;
};
