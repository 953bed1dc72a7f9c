/*
 * Builds a row of item cells for one family and keeps their marks in step with the player's data.
 * A change of step asks the picker whether it serves, then drops the old cell records and builds
 * new ones through CreateItems and CreateCell. After that the listeners compare the marks stored
 * in ItemDic with the managers and redraw cells that differ. A click on a price leads to a
 * purchase or an advert, and both end in ClickChooseItem.
 */
#include "ui/grids/GroupItem.h"

#include "core/helpers/CHelper.h"
#include "core/registry/SC.h"
#include "core/storage/RoleData.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/ScrollView.h"
#include "flow/items/ItemGroupManager.h"
#include "flow/items/ItemManager.h"
#include "flow/items/PriceManager.h"
#include "services/ads/RewardedAd.h"
#include "ui/grids/ItemPicking.h"

namespace {

const PriceData* PriceOf(const GroupItem::ShopItemData& cell) {
  return SC::GetC<PriceManager>()->GetData(
      SC::GetC<ItemManager>()->GetItemPriceID(cell.ItemGroupType, cell.ID));
}

/// Moves the element at `from` forward to `to`.
template <class T>
void MoveForward(std::vector<T>& list, size_t from, size_t to) {
  // Needs `to` <= `from`. With A B C D, `from` 3 and `to` 1, the range B C D turns into D B C,
  // giving A D B C; the elements passed over keep their order.
  std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
}

}  // namespace

void GroupItem::Describe(engine::Fields& fields) {
  fields.Add("SortByLock", SortByLock).Method("GetReward", this, &GroupItem::GetReward);
}

// OnStepChanged uses `Item` without a check, so a picker that overrides this must still see to it
// that `Item` is set.
void GroupItem::InitGroup() { Item = GetNode()->At("Item"); }

void GroupItem::OnEnable() {
  RoleData& player = *SC::GetC<RoleData>();
  player.Bind(StoreKeyLocal::UnlockItem, {this, &GroupItem::OnUnlockChanged});
  player.Bind(StoreKeyLocal::NewItem, {this, &GroupItem::OnNewChanged});
  player.Bind(StoreKeyLocal::ADItemID, {this, &GroupItem::OnAdvertisedChanged});
  player.Bind(StoreKeyLocal::StepType, {this, &GroupItem::OnStepChanged});
}

void GroupItem::OnStart() {
  SC::GetC<RoleData>()->Bind("onAdClosed", {this, &GroupItem::OnAdClosed});
}

void GroupItem::OnStepChanged() {
  // The picker is asked first, and `ItemGroupType` must be right once it has answered, because the
  // lines below file the cells under it.
  const bool serves = RefeshCreateGroupItem();
  Item->SetActive(serves);
  if (!serves) return;
  // Assigning a new GroupData also empties the cell list; otherwise CreateCell would append to the
  // records of the previous step.
  ItemDic[ItemGroupType] = {Item};
  engine::LogDebug("{}", engine::EnumName(ItemGroupType));
  CreateItems(ItemGroupType, Item->At("Scroll View/Viewport/Content/Item"));
}

void GroupItem::AddGroupItem(::ItemGroupType type, engine::Node* root) {
  ItemDic[type].GroupItem = root;
}

std::vector<std::string> GroupItem::GetIDList(::ItemGroupType type) {
  return SC::GetC<ItemGroupManager>()->GetAGroupIDList(type);
}

void GroupItem::CreateItems(::ItemGroupType type, engine::Node* cellTemplate) {
  CHelper::HideItem(cellTemplate);
  const std::string advertised = SC::GetC<ItemManager>()->GetADItemID(type);
  // An empty optional equals no ID, so no cell is marked when nothing is chosen.
  const std::optional<std::string> chosen = GetChooseID(type);
  std::vector<std::string> ids = GetIDList(type);
  // CreateCell dereferences the item's record unchecked, so IDs without one have to go before the
  // loop.
  std::erase_if(
      ids, [&](const std::string& id) { return !SC::GetC<ItemManager>()->GetItemData(type, id); });
  if (SortByLock) {
    // Sorting can announce items as unlocked. On a change of step the cell list is still empty
    // here, so OnUnlockChanged finds nothing to move.
    const ItemPicking::SortedIDs sorted = ItemPicking::SortByLock(type, ids);
    ids = IDList = sorted.ids;
    LastUnlockIndex = sorted.unlockedCount;
  }
  for (const std::string& id : ids) {
    CreateCell(
        cellTemplate,
        {.ItemGroupType = type, .ID = id, .IsChoose = id == chosen, .IsAD = id == advertised});
  }
}

void GroupItem::CreateCell(engine::Node* cellTemplate, ShopItemData data) {
  const ::ItemGroupType type = data.ItemGroupType;
  const std::string id = data.ID;
  const ItemBaseData& record = *SC::GetC<ItemManager>()->GetItemData(type, id);
  data.Item = CHelper::CreateItem(cellTemplate);
  data.IsLock = record.Lock();
  data.IsNew = SC::GetC<ItemManager>()->IsNew(type, id);
  // The record is copied into the list, so its marks must be complete by now. The push order is
  // the cell order on which ScrollTo and MoveIntoUnlockedBlock rely.
  GetItemList(type).push_back(data);

  const ItemCell cell(data.Item);
  cell.ShowPicture(record.UIImage);
  cell.ShowLocked(data.IsLock);
  cell.ShowNew(data.IsNew);
  cell.ShowChosen(data.IsChoose, GetChooseItemScale());
  // The click captures family and ID rather than an index, so it stays right when cells change
  // places.
  cell.OnChoose({this, [=, this] { ClickChooseItem(type, id); }});
  engine::LogDebug("{} {} {}", engine::EnumName(type), id, data.Item->Path());

  // A reused cell must not keep the price and the purchase of the item that it showed before.
  cell.OnUnlock({});
  // An unlocked item passes no price on, so it gets neither an amount nor a purchase.
  const PriceData* price = data.IsLock ? PriceOf(data) : nullptr;
  cell.ShowBadge(ItemPicking::BadgeFor(price, data.IsAD));
  if (price && price->PaymentType == PaymentType::Gold) {
    const int gold = SC::GetC<PriceManager>()->GetPrice(record.PriceID);
    cell.ShowPrice(ItemCell::Badge::Gold, fmt::format("${}", gold));
    // Whether the click means gold or an advert is left to ClickUnlockItem, so this handler still
    // fits when another item becomes the advertised one.
    cell.OnUnlock({this, [=, this] { ClickUnlockItem(type, id); }});
  }
}

void GroupItem::ClickChooseItem(::ItemGroupType type, const std::string& id) {
  ItemPicking::ClearNewFlag(type, id);
}

void GroupItem::ClickUnlockItem(::ItemGroupType type, const std::string& id) {
  const engine::Callback<> choose{this, [=, this] { ClickChooseItem(type, id); }};
  // The advertised item is read at the moment of the click, not taken from the cell's stored mark.
  if (id == SC::GetC<ItemManager>()->GetADItemID(type)) {
    ADBtnClick([=] { SC::GetC<ItemManager>()->UnlockItem(type, id, true, choose); });
  } else {
    ItemPicking::Buy(type, id, choose);
  }
}

// The ID names only the family, so the item that is being unlocked is known solely to the stored
// `RewardCallback`.
std::string GroupItem::ADID() const { return "ItemUnlock" + engine::EnumName(ItemGroupType); }

void GroupItem::ADBtnClick(engine::Callback<> action) {
  // The reward is stored before the request, so it is in place however soon the advert closes. A
  // later request replaces it.
  RewardCallback = std::move(action);
  RewardedAd::Request(ADID());
}

void GroupItem::OnAdClosed() {
  // The event does not say whose advert closed; asking for the outcome under this picker's own ID
  // sorts that out.
  if (RewardedAd::OutcomeFor(ADID()) == RewardedAd::Outcome::Rewarded) GetReward();
}

void GroupItem::OnUnlockChanged(Entity*, const PropValue& family) {
  if (family.As<::ItemGroupType>() != ItemGroupType) return;
  std::vector<ShopItemData>& cells = GetItemList(ItemGroupType);
  std::optional<size_t> opened;
  for (size_t i = 0; i < cells.size(); ++i) {
    const bool locked = !SC::GetC<ItemManager>()->IsUnlock(ItemGroupType, std::string(cells[i].ID));
    if (cells[i].IsLock == locked) continue;
    cells[i].IsLock = locked;
    ItemCell(cells[i].Item).ShowLocked(locked);
    if (!locked) opened = i;
  }
  // The move waits until the loop is done, because it reorders the very list being walked. A cell
  // already inside the unlocked block stays where it is.
  if (opened && SortByLock && int(*opened) >= LastUnlockIndex) MoveIntoUnlockedBlock(*opened);
}

void GroupItem::MoveIntoUnlockedBlock(size_t index) {
  std::vector<ShopItemData>& cells = GetItemList(ItemGroupType);
  // With `LastUnlockIndex` 2 and `index` 5, `place` is 2 and the block grows to 3. Cell 5 goes to
  // 2, cells 2 to 4 shift back by one, and the node gets sibling index 3, as the template holds 0.
  // `IDList` and the cells must turn together to stay parallel.
  const size_t place = LastUnlockIndex++;
  MoveForward(IDList, index, place);
  MoveForward(cells, index, place);
  // The hidden template is the first sibling.
  cells[place].Item->SetSiblingIndex(LastUnlockIndex);
  ScrollTo(ItemGroupType, place);
}

void GroupItem::OnNewChanged(Entity*, const PropValue& family) {
  if (family.As<::ItemGroupType>() != ItemGroupType) return;
  for (ShopItemData& cell : GetItemList(ItemGroupType)) {
    const bool isNew = SC::GetC<ItemManager>()->IsNew(ItemGroupType, cell.ID);
    // The exchange stores the new mark and compares it with the old one in one step, so unchanged
    // cells are not redrawn.
    if (std::exchange(cell.IsNew, isNew) != isNew) ItemCell(cell.Item).ShowNew(isNew);
  }
}

void GroupItem::OnAdvertisedChanged(Entity*, const PropValue& family) {
  if (family.As<::ItemGroupType>() != ItemGroupType) return;
  for (ShopItemData& cell : GetItemList(ItemGroupType)) {
    // Both the cell that loses the advert and the one that gains it differ from their stored mark,
    // so both get a new badge.
    const bool isAD = cell.ID == SC::GetC<ItemManager>()->GetADItemID(ItemGroupType);
    if (std::exchange(cell.IsAD, isAD) == isAD) continue;
    ItemCell(cell.Item).ShowBadge(ItemPicking::BadgeFor(PriceOf(cell), isAD));
  }
}

void GroupItem::RefeshAllItemChoose(::ItemGroupType type, StepSubType) {
  // With nothing chosen, each marked cell loses its mark. A family without cells yields an empty
  // list, and the loop does nothing.
  const std::optional<std::string> chosenID = GetChooseID(type);
  for (ShopItemData& cell : GetItemList(type)) {
    const bool chosen = cell.ID == chosenID;
    if (std::exchange(cell.IsChoose, chosen) == chosen) continue;
    ItemCell(cell.Item).ShowChosen(chosen, GetChooseItemScale());
  }
}

void GroupItem::MoveToTarget(::ItemGroupType type, const std::string& id, StepSubType) {
  const std::vector<ShopItemData>& cells = GetItemList(type);
  const auto found = std::ranges::find(cells, id, &ShopItemData::ID);
  if (found != cells.end()) ScrollTo(type, found - cells.begin());
}

void GroupItem::ScrollTo(::ItemGroupType type, size_t index) {
  const std::vector<ShopItemData>& cells = GetItemList(type);
  const engine::Node* cell = cells[index].Item;
  // `index` must lie within the list. The scroll is skipped when the cell's node is gone or no
  // ScrollView stands above it.
  if (cell && cell->GetInParents<engine::ScrollView>()) {
    ItemPicking::ScrollTo(cell->Parent(), index, cells.size());
  }
}
