#pragma once

#include "core/registry/Singleton.h"
#include "core/types/ModeType.h"
#include "flow/items/ItemGroupData.h"

/// Which items each family has, in which order, and what they score.
class ItemGroupManager : public Singleton<ItemGroupManager> {
 public:
  void Init() override;

  const engine::Json& GetConfigByType(ItemGroupType type) const;
  /// The family's groups in table order; none before the table has arrived.
  std::vector<ItemGroupData>& GetDataList(ItemGroupType type);
  /// An unknown ID is logged and gives null.
  ItemGroupData* GetData(ItemGroupType type, const std::string& id);

  /// That of the first group that lists the item; 0 when none does.
  int GetScoreByItemID(ItemGroupType type, const std::string& ItemID);
  /// The items of all the family's groups, duplicates kept.
  ItemIDs GetAGroupIDList(ItemGroupType type);
  /// Of those, the ones in `containsIDList`.
  ItemIDs GetAGroupIDList(ItemGroupType type, const ItemIDs& containsIDList);
  /// No types stands for all families.
  ItemIDsByFamily GetGroupIDList(const ItemFamilies& types = {});
  /// One item from each of `count` groups drawn by weight, or from every group when there are just
  /// that many.
  ItemIDs RandomSameGroupIDList(ItemGroupType type, int count);
  /// What the mode offers of that family.
  ItemIDs GetModeItemIDList(ItemGroupType type, ModeType modeType = ModeType::NowMode) const;

  static bool IsPaint(ItemGroupType type) { return int(type) >= 10 && int(type) <= 19; }

 private:
  engine::Json Config;
  std::map<ItemGroupType, std::vector<ItemGroupData>> AllDataList;
};
