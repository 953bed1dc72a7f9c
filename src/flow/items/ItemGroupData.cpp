/*
 * Reads one group of items from a config row, draws random members and remembers the latest draw,
 * so that GetItemID keeps returning it until RandomItemID draws again.
 */
#include "flow/items/ItemGroupData.h"

#include <algorithm>

#include "core/config/Table.h"
#include "core/helpers/Helper.h"

ItemGroupData::ItemGroupData(::ItemGroupType type, const engine::Json& row)
    : ID(RowText(row, "ID")),
      ItemGroupType(type),
      Weight(RowInt(row, {"ItemGroupConfig", "Weight"})),
      Score(RowInt(row, {"ItemGroupConfig", "Score"})),
      ItemIDList(Helper::ListString(RowText(row, "IDList"))) {}

std::optional<std::string> ItemGroupData::RandomItemID() { return drawn_ = RandomID(ItemIDList); }

// While the group is empty nothing is kept, so each call tries a new draw.
std::optional<std::string> ItemGroupData::GetItemID() { return drawn_ ? drawn_ : RandomItemID(); }

std::optional<int> ItemGroupData::GetScore(const std::string& itemID) const {
  if (std::ranges::find(ItemIDList, itemID) == ItemIDList.end()) return std::nullopt;
  return Score;
}
