/*
 * Fills the grid entries and the two slots of a family, and keeps them in step with ItemManager.
 * CreateItems records each entry in ItemList, and the refreshes later walk that list instead of
 * searching the nodes. Offer is shared by grid entries and the featured slot: it shows the price
 * and connects the click to ClickItem.
 */
#include "core/config/GameSetting.h"
#include "core/helpers/NodeHelper.h"
#include "core/language/MessageManager.h"
#include "core/types/StoreKeyLocal.h"
#include "flow/items/ItemGroupManager.h"
#include "flow/items/ItemManager.h"
#include "flow/items/PriceManager.h"
#include "services/shop/ShopGUI.h"
#include "ui/grids/ItemPicking.h"

using engine::Node;
using Badge = ItemCell::Badge;

namespace {

ItemManager& Items() { return *SC::GetC<ItemManager>(); }

/// Shows that item in the slot, or "None" when `id` names no item. Answers with its record.
const ItemBaseData* FillSlot(Node* slot, ItemGroupType type, const std::string& id) {
  const ItemBaseData* item = id == StoreKeyLocal::Null ? nullptr : Items().GetItemData(type, id);
  slot->At("None")->SetActive(!item);
  slot->At("Lock")->SetActive(item);
  // The old item's click goes first; the callers set a new one only if there is something to
  // obtain.
  ItemCell(slot).OnUnlock({});
  if (item) ItemCell(slot).ShowPicture(item->UIImage);
  return item;
}

void RefeshItemAD(Node* entry, bool isAD) {
  ItemCell(entry).ShowBadge(isAD ? Badge::Advert : Badge::Gold);
}

}  // namespace

void ShopGUI::CreateItems(ItemGroupType type, const Node& grid) {
  Node* original = grid.At("Scroll View/Viewport/Content/Item");
  NodeHelper::HideItem(original);
  const std::string adID = Items().GetADItemID(type);
  for (const std::string& id : SC::GetC<ItemGroupManager>()->GetAGroupIDList(type)) {
    // The ReplaceImage item that GameSetting holds back as TomorrowRewardID gets no entry. An ID
    // without a record is skipped below as well.
    if (type == ItemGroupType::ReplaceImage && id == GameSetting::Ins()->TomorrowRewardID) continue;
    if (const ItemBaseData* data = Items().GetItemData(type, id)) {
      CreateItem(type, *data, NodeHelper::CreateItem(original), id == adID);
    }
  }
}

void ShopGUI::CreateItem(ItemGroupType type, const ItemBaseData& data, Node* entry, bool isAD) {
  const bool isLock = data.Lock();
  GetGroupData(type).ItemList.push_back({entry, data.ID, isLock, isAD});
  const ItemCell cell(entry);
  cell.ShowLocked(isLock);
  cell.ShowPicture(data.UIImage);
  // This is the badge without a price; for a locked item that has a price row, Offer replaces it.
  cell.ShowBadge(ItemPicking::BadgeFor(nullptr, isAD));
  if (isLock) Offer(entry, type, data, isAD);
}

void ShopGUI::Offer(Node* node, ItemGroupType type, const ItemBaseData& data, bool isAD) {
  const PriceData* price = SC::GetC<PriceManager>()->GetData(data.PriceID);
  if (!price) return;
  const ItemCell cell(node);
  const std::string amount = std::to_string(price->Price);
  cell.ShowPrice(Badge::Gold, amount);
  // Both price texts are filled in, and the badge chosen next decides which applies. A price of 3
  // gives "3" for gold and the "GameDayName" message with "3" for days.
  cell.ShowPrice(Badge::Day, SC::GetC<MessageManager>()->GetMessage("GameDayName", {amount}));
  cell.ShowBadge(ItemPicking::BadgeFor(price, isAD));
  // The ID is copied into the handler because `data` is a reference that the click may outlive.
  cell.OnUnlock({this, [this, type, id = data.ID] { ClickItem(type, id); }});
}

void ShopGUI::RefeshAllItemLock(ItemGroupType type) {
  for (ShopItemData& entry : GetGroupData(type).ItemList) {
    // The state is read again for the whole family, since the change names the family but not the
    // item.
    entry.IsLock = !Items().IsUnlock(type, entry.ID);
    ItemCell(entry.Item).ShowLocked(entry.IsLock);
  }
}

void ShopGUI::RefeshAllItemAD(ItemGroupType type) {
  const std::string adID = Items().GetADItemID(type);
  for (ShopItemData& entry : GetGroupData(type).ItemList) {
    const bool isAD = entry.ID == adID;
    // The exchange stores the new flag and yields the old one. When the advert moves from item A
    // to item B, just those two differ and are redrawn.
    if (std::exchange(entry.IsAD, isAD) != isAD) RefeshItemAD(entry.Item, isAD);
  }
}

void ShopGUI::RefeshRandomADItem(ItemGroupType type) {
  Node* slot = GetGroupData(type).RandomADItem;
  // There is no slot until the family's tab has been opened; CheckCreat refreshes it then.
  if (!slot) return;
  const std::string id = Items().GetADItemID(type);
  if (!FillSlot(slot, type, id)) return;
  ItemCell(slot).OnUnlock({this, [=, this] { ClickItem(type, id); }});
}

void ShopGUI::RefeshHotItem(ItemGroupType type) {
  Node* slot = GetGroupData(type).HotItem;
  if (!slot) return;
  const ItemBaseData* item = FillSlot(slot, type, Items().GetHotID(type));
  // The badge is cleared first, so an unlocked item, or one without a price row, shows none. Offer
  // sets it again for a locked item with a price.
  ItemCell(slot).ShowBadge(Badge::None);
  if (item && item->Lock()) Offer(slot, type, *item, false);
}
