/*
 * Chooses which locked item to feature or to give as a reward. The choices start from
 * GetLockItemList, which follows the order of the groups, and then take a random entry, the first
 * one, or the first with a Day price. The featured ID is saved per family and redrawn when its
 * item is unlocked.
 */
#include <algorithm>

#include "core/config/GameSetting.h"
#include "core/helpers/RandomHelper.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "flow/items/ItemGroupManager.h"
#include "flow/items/ItemManager.h"
#include "flow/items/PriceManager.h"
#include "flow/levels/LevelManager.h"

namespace {

// Uses the family's number, not its name as the unlock keys do: a family with value 2 gets a key
// starting "2-". Renumbering the enum would mix up saved featured items.
std::string HotKey(ItemGroupType type) {
  return fmt::format("{}-{}", int(type), StoreKeyLocal::HotItemID);
}

const ItemBaseData* RandomItem(const ItemManager::Items& items) {
  return items.empty() ? nullptr : items[RandomHelper::RandomInt(0, int(items.size()))];
}

}  // namespace

std::string ItemManager::GetHotID(ItemGroupType type) {
  std::string id = SC::GetC<RoleData>()->GetRoleData(HotKey(type), StoreKeyLocal::Null);
  if (id == StoreKeyLocal::Null) {
    id = RandomLockItemID(type);
    // SetHotID saves before it announces, so a listener that calls GetHotID gets this ID and
    // starts no second draw. When nothing is locked nothing is saved, and the next call looks
    // again.
    if (id != StoreKeyLocal::Null) SetHotID(type, id, true);
  }
  return id;
}

void ItemManager::SetHotID(ItemGroupType type, const std::string& id, bool callback) {
  RoleData& player = *SC::GetC<RoleData>();
  player.SetRoleData(HotKey(type), id, /*noCall=*/true);
  if (callback) player.Announce(StoreKeyLocal::HotItemID, type);
}

void ItemManager::CheckRefeshHotID(ItemGroupType type, const std::string& itemID) {
  // The unlocked item must already have left the locked list, or the draw could return it. With
  // none left this saves "Null", which GetHotID reads as no choice yet.
  if (GetHotID(type) == itemID) SetHotID(type, RandomLockItemID(type), true);
}

std::string ItemManager::RandomLockItemID(ItemGroupType type) {
  const ItemBaseData* item =
      RandomItem(GetLockItemList(type, {GameSetting::Ins()->TomorrowRewardID}));
  return item ? item->ID : StoreKeyLocal::Null;
}

std::string ItemManager::GetADItemID(ItemGroupType) const { return StoreKeyLocal::Null; }

ItemManager::Items ItemManager::GetLockItemList(ItemGroupType type, const ItemIDs& exclude) {
  Items locked;
  for (const std::string& id : SC::GetC<ItemGroupManager>()->GetAGroupIDList(type)) {
    if (std::ranges::count(exclude, id) > 0) continue;
    const ItemBaseData* item = GetItemData(type, id);
    if (item && item->Lock()) locked.push_back(item);
  }
  return locked;
}

ItemManager::Items ItemManager::GetAllLockItemList(const ItemFamilies& types) {
  Items locked;
  for (const ItemGroupType family : FamiliesAmong(types)) {
    std::ranges::copy(GetLockItemList(family), std::back_inserter(locked));
  }
  return locked;
}

bool ItemManager::HasRandomUnlock(const ItemFamilies& types) {
  return !GetAllLockItemList(types).empty();
}

const ItemBaseData* ItemManager::GetRandomUnlock(const ItemFamilies& types) {
  // The draw is over items, not families: with 9 locked garments and 1 locked brush, a garment
  // comes up nine times in ten.
  return RandomItem(GetAllLockItemList(types));
}

const ItemBaseData* ItemManager::RandomUnlock(const ItemFamilies& types) {
  const ItemBaseData* item = GetRandomUnlock(types);
  if (item) UnlockItem(item->ItemGroupType, item->ID, false);
  return item;
}

const ItemBaseData* ItemManager::GetFirstReward(const ItemFamilies& types) {
  const Items locked = GetAllLockItemList(types);
  return locked.empty() ? nullptr : locked.front();
}

const ItemBaseData* ItemManager::UnlockLevelReward(const ItemFamilies& types) {
  if (const LevelData* level = SC::GetC<LevelManager>()->GetDataByLevel()) {
    const ItemBaseData* reward = GetItemData(level->RewardItemGroupType, level->RewardItemID);
    // Without a level row, with an unknown reward or with one already unlocked, the random draw
    // takes over. The row's reward is not held to `types`.
    if (reward && reward->Lock()) return reward;
  }
  return GetRandomUnlock(types);
}

const ItemBaseData* ItemManager::GetFirstLockDayCloth() {
  for (const ItemBaseData* cloth : GetLockItemList(ItemGroupType::Cloth)) {
    // The first in group order wins, whatever day its price names.
    if (SC::GetC<PriceManager>()->GetPaymentType(cloth->PriceID) == PaymentType::Day) return cloth;
  }
  return nullptr;
}

bool ItemManager::CanGetClothReward(const ItemBaseData* reward) {
  if (!reward) reward = GetFirstLockDayCloth();
  // For a Day price this compares the game day with Price: a Price of 3 is met from day 3 on.
  return reward && EnoughPay(reward->PriceID);
}
