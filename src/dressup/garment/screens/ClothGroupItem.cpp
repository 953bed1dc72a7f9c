/*
 * Connects two garment pickers to ClothManager, which holds the choice: both read the current ID
 * from it and write a tapped one back. Each also listens for "ClothID", so its marks follow a
 * change made elsewhere. The pickers differ in how they treat a tap on the current garment and in
 * where their lists come from.
 */
#include "dressup/garment/screens/ClothGroupItem.h"

#include "core/config/GameSetting.h"
#include "core/registry/SC.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "dressup/garment/ClothManager.h"
#include "flow/items/ItemGroupManager.h"
#include "flow/steps/StepManager.h"

namespace {

bool IsClothStep() { return SC::GetC<StepManager>()->GetStepType() == StepType::Cloth; }

// The chosen cell is enlarged by half, except with the setting GameGUI_Video, where it keeps its
// size.
engine::Vec3 ChosenScale() { return engine::Vec3(GameSetting::Ins()->GameGUI_Video ? 1 : 1.5f); }

}  // namespace

void ClothGroupItem::InitGroup() {
  GroupItem::InitGroup();
  // The left name is the inherited member, which ClothIDChange reads later; before `::` the same
  // name finds the enum. Elsewhere in this class the type needs a leading `::`, as the member
  // hides it.
  ItemGroupType = ItemGroupType::Cloth;
}

bool ClothGroupItem::RefeshCreateGroupItem() { return IsClothStep(); }

void ClothGroupItem::CreateItems(::ItemGroupType type, engine::Node* cellTemplate) {
  GroupItem::CreateItems(type, cellTemplate);
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::ClothID, {this, &ClothGroupItem::ClothIDChange});
}

std::optional<std::string> ClothGroupItem::GetChooseID(::ItemGroupType) {
  return SC::GetC<ClothManager>()->GetClothID();
}

void ClothGroupItem::ClickChooseItem(::ItemGroupType type, const std::string& id) {
  GroupItem::ClickChooseItem(type, id);
  // Set without a comparison, so a tap on the current garment is passed on too.
  SC::GetC<ClothManager>()->SetClothID(id);
}

engine::Vec3 ClothGroupItem::GetChooseItemScale() { return ChosenScale(); }

void ClothGroupItem_Infinite::RefreshItems() {
  GroupItem_Infinite::RefreshItems();
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::ClothID,
                             {this, &ClothGroupItem_Infinite::ClothIDChange});
}

bool ClothGroupItem_Infinite::RefeshCreateGroupItem() { return IsClothStep(); }

GroupItem_Infinite::IDLists ClothGroupItem_Infinite::GetIDList() {
  return {{ItemGroupType::Cloth, GetAGroupList(ItemGroupType::Cloth)}};
}

std::vector<std::string> ClothGroupItem_Infinite::GetAGroupList(ItemGroupType type) {
  return SC::GetC<ItemGroupManager>()->GetModeItemIDList(type);
}

std::optional<std::string> ClothGroupItem_Infinite::GetChooseID(ItemGroupType) {
  return SC::GetC<ClothManager>()->GetClothID();
}

void ClothGroupItem_Infinite::ClickChooseItem(ItemGroupType type, const std::string& id) {
  GroupItem_Infinite::ClickChooseItem(type, id);
  // A tap on the current garment changes nothing here. With no garment set, the empty optional
  // differs from every ID, so the first choice goes through.
  if (GetChooseID(type) != id) SC::GetC<ClothManager>()->SetClothID(id);
}

void ClothGroupItem_Infinite::ClickUnlockItem(ItemGroupType type, const std::string& id,
                                              bool isAD) {
  // A request to unlock by other means than an advert ends here without effect.
  if (isAD) GroupItem_Infinite::ClickUnlockItem(type, id, isAD);
}

engine::Vec3 ClothGroupItem_Infinite::GetChooseItemScale() { return ChosenScale(); }
