/*
 * Ties two item grids to the player's current brush. A click looks the brush up, lets the base
 * grid handle the choice and then hands it to BrushChoice. A change of the stored BrushID comes
 * back through PaintIDChange, which refreshes the choice marks only if the current family is one
 * the grid holds. Both grids tell their base to create items only during a Paint step.
 */
#include "paint/pickers/PaintGroupItem.h"

#include <ranges>

#include "core/helpers/CHelper.h"
#include "core/registry/SC.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/base/Strings.h"
#include "engine/scene/FieldCodecs.h"
#include "flow/items/ItemManager.h"
#include "flow/modes/GameModeManager.h"
#include "flow/require/RequireManager.h"
#include "flow/steps/StepManager.h"
#include "paint/PaintManager.h"
#include "paint/pickers/BrushChoice.h"

namespace {

bool IsPaintStep() { return SC::GetC<StepManager>()->GetStepType() == StepType::Paint; }

// Null goes to the sub-step that BrushChoice gives for the family, whichever sub-step is current.
void PutBrushAway(ItemGroupType family) {
  SC::GetC<PaintManager>()->SetBrushID(BrushChoice::SubStepOf(family), StoreKeyLocal::Null, true);
}

}  // namespace

void PaintGroupItem::Describe(engine::Fields& fields) {
  GroupItem::Describe(fields);
  fields.Add("itemGropType", itemGropType);
}

void PaintGroupItem::InitGroup() {
  GroupItem::InitGroup();
  // Set after the base's InitGroup, so that the described family is the one that stands;
  // PaintIDChange compares against it.
  ItemGroupType = itemGropType;
}

bool PaintGroupItem::RefeshCreateGroupItem() { return IsPaintStep(); }

void PaintGroupItem::CreateItems(::ItemGroupType type, engine::Node* cellTemplate) {
  GroupItem::CreateItems(type, cellTemplate);
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::BrushID, {this, &PaintGroupItem::PaintIDChange});
  if (type == ItemGroupType::Image) PutBrushAway(type);
}

std::optional<std::string> PaintGroupItem::GetChooseID(::ItemGroupType type) {
  return BrushChoice::GetChooseID(type);
}

void PaintGroupItem::ClickChooseItem(::ItemGroupType type, const std::string& id) {
  const ItemBaseData* brush = SC::GetC<ItemManager>()->GetItemData(type, id);
  // An ID without data stops here, before the base grid takes the choice, because the sub-step
  // below comes from that data.
  if (!brush) return;
  GroupItem::ClickChooseItem(type, id);
  BrushChoice::BrushItemChoose(brush->StepSubType, id, std::nullopt);
}

void PaintGroupItem::PaintIDChange() {
  if (BrushChoice::CurrentFamily() != ItemGroupType) return;
  RefeshAllItemChoose(ItemGroupType, StepSubType::None);
}

void PaintGroupItem_Infinite::Describe(engine::Fields& fields) {
  GroupItem_Infinite::Describe(fields);
  fields.Add("ChangeByMode", ChangeByMode);
}

void PaintGroupItem_Infinite::RefreshItems() {
  // The families are replaced before the base refresh, so that it already runs with the mode's
  // list.
  if (ChangeByMode) ChangeTypeByMode();
  GroupItem_Infinite::RefreshItems();
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::BrushID,
                             {this, &PaintGroupItem_Infinite::PaintIDChange});
}

// A value of "3;5;7" fills the list with families 3, 5 and 7 in that order, and puts away the
// brushes of 5 and 7. An empty value returns before the list is cleared, so the families it
// already had remain.
void PaintGroupItem_Infinite::ChangeTypeByMode() {
  const std::string families = SC::GetC<GameModeManager>()->GetVS(StoreKeyLocal::PaintStep);
  if (families.empty()) return;
  ItemGroupTypeList.clear();
  for (const std::string& number : engine::Split(families, ';')) {
    ItemGroupTypeList.push_back(ItemGroupType(CHelper::GetInt(number)));
  }
  for (const ItemGroupType family : ItemGroupTypeList | std::views::drop(1)) PutBrushAway(family);
  // Done whatever the list holds, so Image loses its brush even when it is the first family.
  PutBrushAway(ItemGroupType::Image);
}

bool PaintGroupItem_Infinite::RefeshCreateGroupItem() { return IsPaintStep(); }

std::optional<std::string> PaintGroupItem_Infinite::GetChooseID(ItemGroupType type) {
  return BrushChoice::GetChooseID(type);
}

void PaintGroupItem_Infinite::ClickChooseItem(ItemGroupType type, const std::string& id) {
  const ItemBaseData* brush = SC::GetC<ItemManager>()->GetItemData(type, id);
  if (!brush) return;
  GroupItem_Infinite::ClickChooseItem(type, id);
  BrushChoice::BrushItemChoose(brush->StepSubType, id, StoreKeyLocal::Null);
  SC::GetC<RequireManager>()->AddUseItemID(type, id);
}

void PaintGroupItem_Infinite::PaintIDChange() {
  const ItemGroupType family = BrushChoice::CurrentFamily();
  // The current family may belong to another picker, in which case there is nothing here to mark.
  if (IDList.contains(family)) RefeshAllItemChoose(family);
}
