/*
 * Turns one table row into what a client asks for, as lists of item IDs by family. A Random
 * client's row gives weights, from which RandomIDList draws families and items, first during
 * construction and again on request. The lists of other clients are read once and stay.
 */
#include "flow/require/RequireData.h"

#include <cmath>

#include "core/config/Table.h"
#include "core/facade/SmallManager.h"
#include "core/helpers/Helper.h"
#include "core/helpers/RandomHelper.h"
#include "engine/base/Strings.h"
#include "flow/items/ItemGroupManager.h"

RequireData::RequireData(const engine::Json& row)
    : ID(RowText(row, "ID")),
      ClientType(RequireType(RowInt(row, {"RequireConfig", "ClientType"}))) {
  if (ClientType == RequireType::Random) {
    InitRandomData(row);
  } else {
    InidFixedData(row);
  }
}

void RequireData::InidFixedData(const engine::Json& row) {
  size_t count = 0;
  for (const ItemGroupType family : FamiliesAmong()) {
    IDList[family] = Helper::ListString(RowText(row, engine::EnumName(family) + "IDList"));
    count += IDList[family].size();
  }
  UIImage = SmallManager::LoadSprite(RowText(row, "UIImage"));
  if (ClientType != RequireType::Vip) return;
  TotalGold = RowInt(row, {"RequireConfig", "TotalGold"});
  // Rounded up, so the shares do not fall short of the total: 100 for 3 items gives 34 each. With
  // no items the price stays 0 and the division is skipped.
  if (count > 0) Gold = int(std::ceil(double(TotalGold) / double(count)));
}

void RequireData::InitRandomData(const engine::Json& row) {
  GroupCountWeightData = WeightData(RowText(row, "GroupCountWeight"), ';');
  for (const std::string& entry : engine::Split(RowText(row, "GroupSubCountWeight"), ';')) {
    if (entry.empty()) continue;
    const auto parts = engine::Split(entry, '-');
    const ItemGroupType family = Helper::TryToItemGroupType(parts[0]);
    // The size is checked before parts[1] and parts[2] are read. A bad entry is logged and left
    // out, and the rest still count.
    const auto weight = parts.size() == 3 ? engine::ParseInt(parts[1]) : std::nullopt;
    if (weight && family != ItemGroupType::None) {
      choices_.push_back({family, *weight, parts[2]});
    } else {
      engine::LogError("Requirement {}: \"{}\" is not family-weight-count", ID, entry);
    }
  }
  RandomIDList();
}

int RequireData::RandomGroupCount() const {
  // The drawn position is itself the count: with "0;3;1", position 1 means one family and position
  // 2 means two.
  return Helper::GetRandomWeightIndex(GroupCountWeightData);
}

void RequireData::RandomIDList() {
  if (ClientType != RequireType::Random) return;
  // Ends the life of lists that GetIDList has handed out by reference, so callers must ask again
  // after a redraw.
  IDList.clear();
  if (choices_.empty()) return;
  std::vector<FamilyChoice> remaining = choices_;
  for (int n = RandomGroupCount(); n > 0; --n) {
    WeightData weights;
    for (const FamilyChoice& choice : remaining) weights.Add(choice.weight);
    FamilyChoice& drawn = remaining[Helper::GetRandomWeightIndex(weights)];
    // A weight of 0 takes the family out of later draws while positions stay in line with the
    // weights: 5 and 3 become 0 and 3 once the first is drawn.
    drawn.weight = 0;
    IDList[drawn.family] = SC::GetC<ItemGroupManager>()->RandomSameGroupIDList(
        drawn.family, RandomHelper::GetRandomCountByStr(drawn.count, ','));
  }
}

const ItemIDs& RequireData::GetIDList(ItemGroupType type) const {
  static const ItemIDs kNone;
  const auto found = IDList.find(type);
  return found == IDList.end() ? kNone : found->second;
}
