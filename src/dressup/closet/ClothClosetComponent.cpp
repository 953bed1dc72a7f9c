/*
 * Turns the rails of a garment wardrobe into slot entities, one for each child of a rail's
 * ClothParent.
 */
#include "dressup/closet/ClothClosetComponent.h"

#include "dressup/closet/ClosetManager.h"
#include "dressup/closet/ClosetProps.h"
#include "engine/scene/Fields.h"

ClothSubTypeMask ClothClosetData::ClothSubTypeS() const {
  // Zero bits mean that the rail has no list of its own, so an empty list in the data selects the
  // family's sub types.
  return clothSubTypes.bits ? clothSubTypes
                            : ClosetSetting::GetClothSubTypeSByPartType(ClothPartType);
}

void ClothClosetData::Describe(engine::Fields& fields) {
  fields.Add("ClothPartType", ClothPartType)
      .Add("ClothParent", ClothParent)
      .Add("ClothSubTypeS", clothSubTypes);
}

void ClothClosetComponent::Describe(engine::Fields& fields) {
  ClosetComponent::Describe(fields);
  fields.Add("ClosetDataList", ClosetDataList);
}

void ClothClosetComponent::CreatPlayerEntityByDataList() {
  for (ClothClosetData& row : ClosetDataList) {
    for (engine::Node* place : row.ClothParent->Children()) {
      Entity* slot = SC::GetC<ClosetManager>()->CreatClothPlayerEntity();
      closet::SetValue(slot, StoreKeyLocal::IsUsed, false);
      // The slot keeps the address of the row itself, hence the loop by reference. Adding to or
      // replacing ClosetDataList afterwards would leave it dangling.
      closet::SetRef(slot, StoreKeyLocal::ClosetData, &row);
      closet::SetRef(slot, StoreKeyLocal::PlayerParentTransform, place);
    }
  }
}
