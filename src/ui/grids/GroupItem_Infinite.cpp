/*
 * Shows the items of several families through a small set of reused rows. RefreshItems fills
 * `IDList`, whose families, laid end to end, form one run of data indices. OnReposition translates
 * such an index into an item, fills the row and files it in `MListItem` under the item's family.
 * Listeners then redraw just the rows filed under the family that changed, while other items get
 * their marks when a row is next placed for them. An advert's item waits in `ADType` and
 * `ADItemID` until the advert closes.
 */
#include "ui/grids/GroupItem_Infinite.h"

#include "core/language/MessageManager.h"
#include "core/registry/SC.h"
#include "core/storage/RoleData.h"
#include "engine/scene/Fields.h"
#include "flow/items/ItemGroupManager.h"
#include "flow/items/ItemManager.h"
#include "flow/items/PriceManager.h"
#include "services/ads/RewardedAd.h"
#include "ui/effects/TipManager.h"
#include "ui/grids/ChooseItemTip.h"
#include "ui/grids/ItemPicking.h"

using engine::Node;

namespace {

ItemManager& Items() { return *SC::GetC<ItemManager>(); }

}  // namespace

void GroupItem_Infinite::Describe(engine::Fields& fields) {
  UIList::Describe(fields);
  fields.Add("SortByLock", SortByLock).Add("ItemGroupTypeList", ItemGroupTypeList);
}

void GroupItem_Infinite::OnCreate() {
  // The base list is set up first, so a picker's InitGroup can build on it.
  UIList::OnCreate();
  InitGroup();
}

// OnEnable and OnDisable both walk this one table, so what is bound is also unbound, under the
// same name and with the same method.
GroupItem_Infinite::Listeners GroupItem_Infinite::ListenersWhileEnabled() {
  return {{StoreKeyLocal::UnlockItem, {this, &GroupItem_Infinite::OnUnlockChanged}},
          {StoreKeyLocal::NewItem, {this, &GroupItem_Infinite::OnNewChanged}},
          {StoreKeyLocal::ADItemID, {this, &GroupItem_Infinite::OnAdvertisedChanged}},
          {StoreKeyLocal::StepType, {this, &GroupItem_Infinite::OnStepChanged}}};
}

void GroupItem_Infinite::OnEnable() {
  for (const auto& [name, call] : ListenersWhileEnabled()) SC::GetC<RoleData>()->Bind(name, call);
}

void GroupItem_Infinite::OnDisable() {
  for (const auto& [name, call] : ListenersWhileEnabled()) SC::GetC<RoleData>()->UnBind(name, call);
}

void GroupItem_Infinite::OnStart() {
  // This listener is not in the table above, so OnDisable does not unbind it.
  SC::GetC<RoleData>()->Bind("onAdClosed", {this, &GroupItem_Infinite::OnAdClosed});
}

void GroupItem_Infinite::OnStepChanged() {
  // In a step that the picker does not serve, the list keeps its old content.
  if (RefeshCreateGroupItem()) RefreshItems();
}

GroupItem_Infinite::IDLists GroupItem_Infinite::GetIDList() {
  return SC::GetC<ItemGroupManager>()->GetGroupIDList(ItemGroupTypeList);
}

std::vector<std::string> GroupItem_Infinite::GetAGroupList(::ItemGroupType type) {
  return SC::GetC<ItemGroupManager>()->GetAGroupIDList(type);
}

std::vector<std::string> GroupItem_Infinite::Arranged(::ItemGroupType type,
                                                      std::vector<std::string> ids) const {
  // An ID without a record would still take up an index and leave a row with no picture.
  std::erase_if(ids, [&](const std::string& id) { return !Items().GetItemData(type, id); });
  return SortByLock ? ItemPicking::SortByLock(type, ids).ids : ids;
}

void GroupItem_Infinite::RefreshItems() {
  // Sorting announces free items as unlocked; with no family listed, this grid ignores that.
  IDList.clear();
  IDLists lists = GetIDList();
  for (auto& [type, ids] : lists) ids = Arranged(type, std::move(ids));
  // The finished lists must be in place before Refresh, since the count and the rows' contents are
  // both read from `IDList`.
  IDList = std::move(lists);
  Refresh(GetIDListCount());
  // A scroll still under way could carry the content off again after the reset to the start.
  ItemPicking::StopScrolling();
  mInfiniteTable->GetNode()->SetLocalPosition({0, 0, 0});
}

int GroupItem_Infinite::GetIDListCount() const {
  int count = 0;
  for (const auto& [type, ids] : IDList) count += ids.size();
  return count;
}

std::optional<std::string> GroupItem_Infinite::GetItemIDByIndex(int index) const {
  for (const auto& [type, ids] : IDList) {
    // With families of 3 and 5 items, index 4 is past the first, becomes 1 and picks the second
    // item of the second family. A negative index or one of 8 and more matches nothing.
    if (index >= 0 && index < std::ssize(ids)) return ids[index];
    index -= ids.size();
  }
  return std::nullopt;
}

int GroupItem_Infinite::GetDataIndex(::ItemGroupType type, const std::string& id) const {
  int before = 0;
  for (const auto& [family, ids] : IDList) {
    const auto found = std::ranges::find(ids, id);
    // The reverse of GetItemIDByIndex: the second item of the second family, after a family of 3,
    // gives 3 + 1 = 4. The search ends at the requested family even if another one lists the same
    // ID.
    if (family == type) return found == ids.end() ? -1 : before + (found - ids.begin());
    before += ids.size();
  }
  return -1;
}

ItemGroupType GroupItem_Infinite::GetTypeByID(const std::string& id) const {
  for (const auto& [family, ids] : IDList) {
    if (std::ranges::count(ids, id) == 0) continue;
    const ItemBaseData* record = Items().GetItemData(family, id);
    // The same ID may be listed under several families, so the record's own family has to agree
    // before one is accepted.
    if (record && record->ItemGroupType == family) return family;
  }
  return ::ItemGroupType::None;
}

void GroupItem_Infinite::OnReposition(Node* object, int dataIndex, int childIndex) {
  UIList::OnReposition(object, dataIndex, childIndex);
  UIListItem* row = mListItem[childIndex];
  // A reused row may have shown another family's item. Unless it is taken out everywhere, that
  // family's events would go on redrawing it, and a row placed twice would be filed twice.
  for (auto& [family, rows] : MListItem) std::erase(rows, row);
  const std::string id = GetItemIDByIndex(dataIndex).value_or("");
  RefreshInfo(childIndex, id);
  const ::ItemGroupType type = GetTypeByID(id);
  FillRow(object, type, id);
  MListItem[type].emplace_back(row);
}

void GroupItem_Infinite::FillRow(Node* row, ::ItemGroupType type, const std::string& id) {
  // A reused row must keep nothing of the item that it showed before.
  const ItemCell cell(row);
  const ItemBaseData* record = Items().GetItemData(type, id);
  // A row without a record counts as locked, but gets no picture, marks or price.
  const bool locked = !record || record->Lock();
  cell.ShowPicture(record ? record->UIImage : nullptr);
  cell.ShowLocked(locked);
  cell.ShowNew(record && Items().IsNew(type, id));
  cell.ShowChosen(record && IsChoose(type, id), GetChooseItemScale());
  cell.OnChoose({this, [=, this] { ClickChooseItem(type, id); }});
  // The purchase and badge are cleared first, because ShowPrice is skipped for unlocked items and
  // returns early when there is no price.
  cell.OnUnlock({});
  cell.ShowBadge(ItemCell::Badge::None);
  if (record && locked) ShowPrice(row, type, id);
}

void GroupItem_Infinite::ShowPrice(Node* row, ::ItemGroupType type, const std::string& id) {
  PriceManager& prices = *SC::GetC<PriceManager>();
  const std::string priceID = Items().GetItemPriceID(type, id);
  const PriceData* price = prices.GetData(priceID);
  if (!price) return;
  const ItemCell cell(row);
  const std::string amount = std::to_string(prices.GetPrice(priceID));
  if (price->PaymentType == PaymentType::Gold) cell.ShowPrice(ItemCell::Badge::Gold, amount);
  if (price->PaymentType == PaymentType::Day) {
    cell.ShowPrice(ItemCell::Badge::Day,
                   SC::GetC<MessageManager>()->GetMessage("GameDayName", {amount}));
  }
  // Advert or purchase is settled when the row is drawn, and the click carries that answer along.
  const bool isAD = IsAD(type, price->PaymentType);
  cell.OnUnlock({this, [=, this] { ClickUnlockItem(type, id, isAD); }});
  // The badge is set after the amounts, so BadgeFor has the last word when an advert applies.
  cell.ShowBadge(ItemPicking::BadgeFor(price, isAD));
}

bool GroupItem_Infinite::IsChoose(::ItemGroupType type, const std::string& id) {
  return GetChooseID(type) == id;
}

void GroupItem_Infinite::ClickChooseItem(::ItemGroupType type, const std::string& id) {
  ItemPicking::ClearNewFlag(type, id);
}

void GroupItem_Infinite::ClickUnlockItem(::ItemGroupType type, const std::string& id, bool isAD) {
  if (!isAD) return ItemPicking::Buy(type, id, {this, [=, this] { ClickChooseItem(type, id); }});
  // The ID names family and item, so the outcome asked for later belongs to exactly this item. All
  // three fields are set before the request, so they are ready however soon the advert closes.
  ADID = StoreKeyLocal::UnlockItem + engine::EnumName(type) + id;
  ADType = type;
  ADItemID = id;
  if (!RewardedAd::Request(ADID)) SC::GetC<TipManager>()->Tip("NoAD_Tip");
}

void GroupItem_Infinite::OnAdClosed() {
  const auto requester = SC::GetC<RoleData>()->GetRoleTempData("AdRequestSendGUI", std::nullopt);
  engine::LogDebug("ADClose{}", requester.value_or(""));
  // Without a recorded requester the waiting item is kept for a later close.
  if (!requester) return;
  // The waiting item is taken out before the outcome is checked, so it is dropped when there is no
  // reward, and a second close cannot unlock it again.
  const ::ItemGroupType type = std::exchange(ADType, ::ItemGroupType::None);
  const std::optional<std::string> id = std::exchange(ADItemID, std::nullopt);
  if (id && RewardedAd::OutcomeFor(ADID) == RewardedAd::Outcome::Rewarded) {
    Items().UnlockItem(type, *id, true, {this, [=, this] { ClickChooseItem(type, *id); }});
  }
}

GroupItem_Infinite::Rows GroupItem_Infinite::RowsOf(::ItemGroupType type) {
  // The check against `IDList` is what silences the listeners while RefreshItems has it cleared.
  return IDList.contains(type) ? MListItem[type] : Rows();
}

void GroupItem_Infinite::OnUnlockChanged(Entity*, const PropValue& family) {
  const auto type = family.As<::ItemGroupType>();
  std::optional<std::string> lastUnlocked;
  for (const UIListItem* row : RowsOf(type)) {
    const std::string id = row->ID;
    const bool unlocked = Items().IsUnlock(type, id);
    ItemCell(row->Item()).ShowLocked(!unlocked);
    // The last unlocked row in placement order becomes the target of the scroll below.
    if (unlocked) lastUnlocked = id;
  }
  if (!lastUnlocked || !SortByLock) return;
  // Only this family is sorted anew. A row was found for it, so it is listed, and the assignment
  // adds no new family.
  IDList[type] = Arranged(type, GetAGroupList(type));
  Refresh();
  // The target's index must be looked up after sorting, because unlocking may have moved the item
  // forward.
  MoveToTarget(type, *lastUnlocked, false);
}

void GroupItem_Infinite::OnNewChanged(Entity*, const PropValue& family) {
  const auto type = family.As<::ItemGroupType>();
  for (const UIListItem* row : RowsOf(type)) {
    ItemCell(row->Item()).ShowNew(Items().IsNew(type, row->ID));
  }
}

void GroupItem_Infinite::OnAdvertisedChanged(Entity*, const PropValue& family) {
  const auto type = family.As<::ItemGroupType>();
  for (const UIListItem* row : RowsOf(type)) {
    if (row->ID == Items().GetADItemID(type)) {
      ItemCell(row->Item()).ShowBadge(ItemCell::Badge::Advert);
    } else {
      ShowPrice(row->Item(), type, row->ID);
    }
  }
}

void GroupItem_Infinite::RefeshAllItemChoose(::ItemGroupType type) {
  // All rows of the family are asked again, so the old choice loses its mark as the new one gains
  // it.
  for (const UIListItem* row : RowsOf(type)) {
    ItemCell(row->Item()).ShowChosen(IsChoose(type, row->ID), GetChooseItemScale());
  }
}

void GroupItem_Infinite::MoveToTarget(::ItemGroupType type, const std::string& id, bool tip) {
  const int index = GetDataIndex(type, id);
  if (index < 0) return;
  Node* content = mInfiniteTable->GetNode();
  ItemPicking::ScrollTo(content, index, GetIDListCount());
  if (tip && ChooseItemTip::Ins) {
    // The tip gets a position computed from the index, not a row, so it does not depend on a row
    // already showing the item.
    ChooseItemTip::Ins->Show(content, mInfiniteTable->GetItemPosByIndex(index));
  }
}
