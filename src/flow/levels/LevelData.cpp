#include "flow/levels/LevelData.h"

#include "core/config/Table.h"

LevelData::LevelData(const engine::Json& row)
    : ID(RowText(row, "ID")),
      MaxLevel(RowInt(row, "MaxLevel")),
      RequireGroupID(RowText(row, "RequireGroupID")),
      ScoreToGold(RowInt(row, "ScoreToGold")),
      BaseGold(RowInt(row, "BaseGold")),
      Exp(RowInt(row, "Exp")),
      RewardItemGroupType(ItemGroupType(RowInt(row, "ItemGroupType"))),
      RewardItemID(RowText(row, "ItemID")) {}
