/*
 * Reads one LevelConfig row into a record; the reward stays a family and an ID, which
 * ItemManager::UnlockLevelReward looks up when it is asked for.
 */
#include "flow/levels/LevelData.h"

#include "core/config/Table.h"

LevelData::LevelData(const engine::Json& row)
    : ID(RowText(row, "ID")),
      MaxLevel(RowInt(row, {"LevelConfig", "MaxLevel"})),
      RequireGroupID(RowText(row, "RequireGroupID")),
      ScoreToGold(RowInt(row, {"LevelConfig", "ScoreToGold"})),
      BaseGold(RowInt(row, {"LevelConfig", "BaseGold"})),
      Exp(RowInt(row, {"LevelConfig", "Exp"})),
      RewardItemGroupType(ItemGroupType(RowInt(row, {"LevelConfig", "ItemGroupType"}))),
      RewardItemID(RowText(row, "ItemID")) {}
