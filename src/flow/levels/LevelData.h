#pragma once

#include <string>

#include "core/types/ItemGroupType.h"
#include "engine/base/Json.h"

/// What a stretch of one mode's levels asks and pays.
struct LevelData {
  explicit LevelData(const engine::Json& row);

  std::string ID;
  /// In spite of the name, the first level to which the row applies.
  int MaxLevel;
  std::string RequireGroupID;
  int ScoreToGold;
  int BaseGold;
  /// Towards the game day.
  int Exp;
  ItemGroupType RewardItemGroupType;
  std::string RewardItemID;
};
