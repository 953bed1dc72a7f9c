/*
 * Loads the item group table and answers questions about the groups, their scores and random draws
 * from them. Each family's groups are built from the table when first asked for and then kept, so
 * the draws that they remember last too. A newly loaded table discards them all.
 */
#include "flow/items/ItemGroupManager.h"

#include <algorithm>
#include "core/assets/ResourceManager.h"

#include "core/config/Table.h"
#include "core/entity/JsonValues.h"
#include "core/helpers/Helper.h"
#include "flow/modes/GameModeManager.h"

using engine::EnumName;

void ItemGroupManager::Init() {
  SC::GetC<ResourceManager>()->ConfigLoadJson("Config\\ItemGroupConfig",
                                              {this, [this](const engine::Json& table) {
                                                 Config = table;
                                                 // Groups built from the former table must go.
                                                 // References from GetDataList and pointers from
                                                 // GetData end here as well.
                                                 AllDataList.clear();
                                               }});
}

const engine::Json& ItemGroupManager::GetConfigByType(ItemGroupType type) const {
  // Members of the table are looked up by enumerator name, so renaming an enumerator cuts its
  // family off from its rows.
  return MemberOf(Config, EnumName(type));
}

std::vector<ItemGroupData>& ItemGroupManager::GetDataList(ItemGroupType type) {
  // An empty list is kept too. A family asked for before the table arrives stays empty until the
  // load clears the map.
  const auto [entry, isNew] = AllDataList.try_emplace(type);
  if (isNew) {
    for (const engine::Json& row : GetConfigByType(type)) entry->second.emplace_back(type, row);
  }
  return entry->second;
}

ItemGroupData* ItemGroupManager::GetData(ItemGroupType type, const std::string& id) {
  for (ItemGroupData& group : GetDataList(type)) {
    if (group.ID == id) return &group;
  }
  engine::LogError("ItemGroupID Erro:{}", id);
  return nullptr;
}

int ItemGroupManager::GetScoreByItemID(ItemGroupType type, const std::string& ItemID) {
  for (const ItemGroupData& group : GetDataList(type)) {
    // Tests whether there is a score, not its value, so a group that scores 0 still ends the
    // search.
    if (const auto score = group.GetScore(ItemID)) return *score;
  }
  return 0;
}

ItemIDs ItemGroupManager::GetAGroupIDList(ItemGroupType type) {
  ItemIDs ids;
  for (const ItemGroupData& group : GetDataList(type)) {
    ids.insert(ids.end(), group.ItemIDList.begin(), group.ItemIDList.end());
  }
  return ids;
}

ItemIDs ItemGroupManager::GetAGroupIDList(ItemGroupType type, const ItemIDs& containsIDList) {
  ItemIDs ids = GetAGroupIDList(type);
  // The result keeps the family's order and its duplicates; the order of `containsIDList` plays no
  // part.
  std::erase_if(ids, [&](const auto& id) { return std::ranges::count(containsIDList, id) == 0; });
  return ids;
}

ItemIDsByFamily ItemGroupManager::GetGroupIDList(const ItemFamilies& types) {
  ItemIDsByFamily lists;
  for (const ItemGroupType family : FamiliesAmong(types)) lists[family] = GetAGroupIDList(family);
  return lists;
}

ItemIDs ItemGroupManager::RandomSameGroupIDList(ItemGroupType type, int count) {
  std::vector<ItemGroupData>& groups = GetDataList(type);
  ItemIDs ids;
  const auto drawFrom = [&](ItemGroupData& group) {
    // An empty group adds nothing, so the result can be shorter than the number of groups drawn.
    if (auto id = group.RandomItemID()) ids.push_back(*std::move(id));
  };
  // With as many draws as groups, weights do not matter and the items come in table order.
  if (groups.empty() || count == std::ssize(groups)) {
    std::ranges::for_each(groups, drawFrom);
    return ids;
  }

  WeightData weights;
  for (const ItemGroupData& group : groups) weights.Add(group.Weight);
  for (int drawn = 0; drawn < count; ++drawn) {
    const int index = Helper::GetRandomWeightIndex(weights);
    // Later running totals keep the weight, which so passes to the next group at the last ones'
    // expense. The tables are tuned to this draw.
    weights.WeightList[index] -= groups[index].Weight;
    // With weights 1, 2 and 3 the running totals are 1, 3 and 6. Drawing the first group leaves 0,
    // 3 and 6 with a total of 5: it now spans nothing, the second spans 3 and the third 2.
    weights.TotalWeight -= groups[index].Weight;
    drawFrom(groups[index]);
  }
  return ids;
}

ItemIDs ItemGroupManager::GetModeItemIDList(ItemGroupType type, ModeType modeType) const {
  const GameModeManager& modes = *SC::GetC<GameModeManager>();
  const std::string key = "ModeItemIDList_" + EnumName(type);
  return Helper::ListString(
      ValueOr(key, modes.GetModeV(EnumName(modes.Resolve(modeType)), key), ""));
}
