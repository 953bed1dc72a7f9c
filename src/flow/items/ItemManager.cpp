/*
 * Sends a family and an item ID to the manager that owns the record, and builds price, payment and
 * unlocking on that lookup. A purchase goes through TypUnlockItem, which finds the price, takes
 * payment and leaves the saved flags, the featured item and the closet to UnlockItem. The flags
 * live in RoleData; they are written silently first and announced afterwards, with the family as
 * the value.
 */
#include "flow/items/ItemManager.h"

#include "core/config/GameSetting.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "dressup/catalogue/ClothData.h"
#include "dressup/catalogue/LaceData.h"
#include "dressup/closet/ClosetManager.h"
#include "dressup/garment/ClothManager.h"
#include "dressup/lace/LaceManager.h"
#include "flow/items/ItemGroupManager.h"
#include "flow/items/PriceManager.h"
#include "paint/brushes/BrushManager.h"
#include "ui/effects/EffectManager.h"

using engine::EnumName;

namespace {

// The family's name keeps equal IDs of two families apart. It is part of the saved key, so
// renaming an enum member cuts players off from flags saved under the old name.
std::string NewKey(ItemGroupType type, const std::string& itemID) {
  return StoreKeyLocal::NewItem + EnumName(type) + itemID;
}

}  // namespace

const ItemBaseData* ItemManager::GetItemData(ItemGroupType itemType,
                                             const std::string& itemID) const {
  if (itemType == ItemGroupType::Cloth) return SC::GetC<ClothManager>()->GetData(itemID);
  if (itemType == ItemGroupType::Buff) return SC::GetC<LaceManager>()->GetData(itemID);
  if (ItemGroupManager::IsPaint(itemType)) return SC::GetC<BrushManager>()->GetData(itemID);
  return nullptr;
}

std::string ItemManager::GetItemPriceID(ItemGroupType type, const std::string& itemID) const {
  const ItemBaseData* item = GetItemData(type, itemID);
  return item ? item->PriceID : "";
}

bool ItemManager::EnoughPay(const std::string& priceID) const {
  return SC::GetC<PriceManager>()->EnoughPay(priceID);
}

bool ItemManager::EnoughPay(ItemGroupType type, const std::string& itemID) const {
  return EnoughPay(GetItemPriceID(type, itemID));
}

void ItemManager::Pay(const std::string& priceID) { SC::GetC<PriceManager>()->PayByID(priceID); }

void ItemManager::Pay(ItemGroupType type, const std::string& itemID) {
  Pay(GetItemPriceID(type, itemID));
}

std::string ItemManager::GetUnlockDataKey(ItemGroupType type, const std::string& itemID) {
  return StoreKeyLocal::UnlockItem + EnumName(type) + itemID;
}

bool ItemManager::IsUnlock(ItemGroupType type, const std::string& itemID,
                           const std::string& priceID) {
  // AllFree answers first, so no flag is read, saved or announced while it is on.
  return GameSetting::Ins()->AllFree || GetUnlockData(type, itemID, priceID);
}

bool ItemManager::GetUnlockData(ItemGroupType type, const std::string& itemID,
                                const std::string& priceID) {
  // The saved flag is read first, so CheckFree, which writes and announces, is not reached once
  // that flag is set.
  return SC::GetC<RoleData>()->GetRoleData(GetUnlockDataKey(type, itemID), false) ||
         CheckFree(type, itemID, priceID);
}

bool ItemManager::CheckFree(ItemGroupType type, const std::string& itemID,
                            const std::string& priceID) {
  const std::string price = priceID.empty() ? GetItemPriceID(type, itemID) : priceID;
  const bool free = SC::GetC<PriceManager>()->GetPaymentType(price) == PaymentType::Free;
  // Saving makes later calls stop at the flag in GetUnlockData, and keeps the item open even if
  // its price row changes.
  if (free) SaveUnlockData(type, itemID, true);
  return free;
}

void ItemManager::SaveUnlockData(ItemGroupType type, const std::string& itemID, bool unlock,
                                 bool nocall) {
  RoleData& player = *SC::GetC<RoleData>();
  // Stored before the announcement, so that a listener asking about the item reads the new state.
  player.SetRoleData(GetUnlockDataKey(type, itemID), unlock, /*noCall=*/true);
  if (!nocall) player.Announce(StoreKeyLocal::UnlockItem, type);
}

bool ItemManager::IsNew(ItemGroupType type, const std::string& itemID) const {
  return SC::GetC<RoleData>()->GetRoleData(NewKey(type, itemID), false);
}

void ItemManager::SaveNew(ItemGroupType type, const std::string& itemID, bool isnew) {
  RoleData& player = *SC::GetC<RoleData>();
  player.SetRoleData(NewKey(type, itemID), isnew, /*noCall=*/true);
  player.Announce(StoreKeyLocal::NewItem, type);
}

void ItemManager::UnlockItem(ItemGroupType type, const std::string& itemID, bool Eff,
                             engine::Callback<> callback) {
  // `itemID` may belong to a cell that the announcements refill.
  const std::string id = itemID;
  // The flag must be saved before CheckRefeshHotID, which draws a replacement from the items that
  // still report Lock(). The callback runs after the announcements but before a lace joins the
  // closet.
  SaveUnlockData(type, id, true);
  SaveNew(type, id, true);
  CheckRefeshHotID(type, id);
  if (Eff) DoUnlockEff(type, id);
  callback();
  engine::LogDebug("Unlock:{}-{}", EnumName(type), id);
  if (type == ItemGroupType::Buff) SC::GetC<ClosetManager>()->AddLace(id);
}

void ItemManager::TypUnlockItem(ItemGroupType type, const std::string& itemID, bool Eff,
                                engine::Callback<bool> callback) {
  const PriceData* price = SC::GetC<PriceManager>()->GetData(GetItemPriceID(type, itemID));
  // EnoughPay says yes when there is no price row, so it cannot screen out an unknown item; the
  // null test does that.
  if (!price || price->PaymentType == PaymentType::AD) return;
  const bool enough = EnoughPay(price->ID);
  if (enough) {
    // Takes gold for a Gold price and nothing for a Day or Level price, where reaching the number
    // is enough.
    Pay(price->ID);
    UnlockItem(type, itemID, Eff);
  }
  callback(enough);
}

void ItemManager::DoUnlockEff(ItemGroupType type, const std::string& itemID) {
  if (const ItemBaseData* item = GetItemData(type, itemID)) {
    SC::GetC<EffectManager>()->UnlockShowItem(item->UIImage);
  }
}
