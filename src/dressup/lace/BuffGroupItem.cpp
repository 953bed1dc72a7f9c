/*
 * Connects two kinds of item grid to the lace step. Both list the sub-IDs of the current garment's
 * group and pass a tap to BuffManager, which picks the slot and toggles the lace. The choice comes
 * back as a BuffID announcement, on which the grids mark their items afresh. Leaving the step
 * drops those listeners, so they are bound where items are created or refreshed.
 */
#include "dressup/lace/BuffGroupItem.h"

#include "core/storage/RoleData.h"
#include "dressup/lace/BuffManager.h"
#include "dressup/lace/LaceManager.h"
#include "flow/items/ItemGroupManager.h"
#include "flow/items/ItemManager.h"
#include "flow/require/RequireManager.h"
#include "flow/steps/StepManager.h"

namespace {

bool InLaceStep() { return SC::GetC<StepManager>()->GetStepType() == StepType::Buff; }

std::vector<std::string> OfferedLaces(ItemGroupType type) {
  const BuffData* group = SC::GetC<BuffManager>()->GetData();
  // With no garment, or a group that is not in the table, the picker is simply empty.
  if (!group) return {};
  return SC::GetC<ItemGroupManager>()->GetAGroupIDList(type, group->SubIDList);
}

}  // namespace

void BuffGroupItem::InitGroup() {
  GroupItem::InitGroup();
  ItemGroupType = ::ItemGroupType::Buff;
}

bool BuffGroupItem::RefeshCreateGroupItem() { return InLaceStep(); }

// The member ItemGroupType hides the enum of that name in this class, so the parameter's type
// needs the leading ::.
void BuffGroupItem::CreateItems(::ItemGroupType type, engine::Node* cellTemplate) {
  GroupItem::CreateItems(type, cellTemplate);
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::BuffID, {this, &BuffGroupItem::BuffIDChange});
}

std::vector<std::string> BuffGroupItem::GetIDList(::ItemGroupType type) {
  return OfferedLaces(type);
}

std::optional<std::string> BuffGroupItem::GetChooseID(::ItemGroupType) {
  return SC::GetC<BuffManager>()->GetNowID();
}

void BuffGroupItem::ClickChooseItem(::ItemGroupType type, const std::string& id) {
  const ItemBaseData* lace = SC::GetC<ItemManager>()->GetItemData(type, id);
  // An unknown lace ends here, before the base class reacts to the tap.
  if (!lace) return;
  GroupItem::ClickChooseItem(type, id);
  SC::GetC<BuffManager>()->BuffItemChoose(lace->StepSubType, id);
}

void BuffGroupItem::BuffIDChange() { RefeshAllItemChoose(ItemGroupType, StepSubType::None); }

void BuffGroupItem_Infinite::InitGroup() {
  GroupItem_Infinite::InitGroup();
  ItemGroupTypeList = {ItemGroupType::Buff};
}

void BuffGroupItem_Infinite::RefreshItems() {
  GroupItem_Infinite::RefreshItems();
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::BuffID, {this, &BuffGroupItem_Infinite::BuffIDChange});
}

bool BuffGroupItem_Infinite::RefeshCreateGroupItem() { return InLaceStep(); }

GroupItem_Infinite::IDLists BuffGroupItem_Infinite::GetIDList() {
  return {{ItemGroupType::Buff, GetAGroupList(ItemGroupType::Buff)}};
}

std::vector<std::string> BuffGroupItem_Infinite::GetAGroupList(ItemGroupType type) {
  return OfferedLaces(type);
}

std::optional<std::string> BuffGroupItem_Infinite::GetChooseID(ItemGroupType) {
  return SC::GetC<BuffManager>()->GetNowID();
}

bool BuffGroupItem_Infinite::IsChoose(ItemGroupType, const std::string& id) {
  const LaceData* lace = SC::GetC<LaceManager>()->GetData(id);
  // Compared with the choice in the lace's own slot, not the current one, so laces in several
  // slots are marked together. An empty slot equals no ID.
  return lace && SC::GetC<BuffManager>()->GetNowID(lace->StepSubType) == id;
}

void BuffGroupItem_Infinite::ClickChooseItem(ItemGroupType type, const std::string& id) {
  const ItemBaseData* lace = SC::GetC<ItemManager>()->GetItemData(type, id);
  if (!lace) return;
  GroupItem_Infinite::ClickChooseItem(type, id);
  // Read before BuffItemChoose, which overwrites the slot's stored choice.
  const auto worn = SC::GetC<BuffManager>()->GetNowID(lace->StepSubType);
  SC::GetC<BuffManager>()->BuffItemChoose(lace->StepSubType, lace->ID);

  auto* requirements = SC::GetC<RequireManager>();
  // With A worn, a tap on B reports B as used and A as no longer used. A tap on A takes it off, so
  // only the second call runs. With nothing worn, only the first does.
  if (worn != lace->ID) requirements->AddUseItemID(type, lace->ID, true);
  if (worn) requirements->AddUseItemID(type, *worn, false);
}

void BuffGroupItem_Infinite::BuffIDChange() { RefeshAllItemChoose(ItemGroupType::Buff); }
