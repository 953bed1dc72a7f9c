/*
 * Makes a slot entity for every lace place and switches the place's collider with the slot's
 * IsUsed.
 */
#include "dressup/closet/LaceClosetComponent.h"

#include "core/entity/BindPropManager.h"
#include "dressup/closet/ClosetManager.h"
#include "dressup/closet/ClosetProps.h"
#include "engine/scene/Fields.h"

using engine::Node;

void LaceClosetData::Describe(engine::Fields& fields) {
  fields.Add("LaceType", LaceType).Add("Parent", Parent);
}

void LaceClosetComponent::Describe(engine::Fields& fields) {
  ClosetComponent::Describe(fields);
  fields.Add("LaceDataList", LaceDataList);
}

void LaceClosetComponent::CreatPlayerEntityByDataList() {
  for (LaceClosetData& row : LaceDataList) {
    for (Node* place : row.Parent->Children()) {
      Entity* slot = SC::GetC<ClosetManager>()->CreatLacePlayerEntity();
      // Points into LaceDataList, which must not grow or be replaced while slots exist.
      closet::SetRef(slot, StoreKeyLocal::ClosetData, &row);
      closet::SetRef(slot, StoreKeyLocal::PlayerParentTransform, place);
      // The order counts: UsedChange finds the collider through PlayerParentTransform, so the
      // place is stored before the binding, and IsUsed is written last so that this first write
      // can reach UsedChange and turn the collider off.
      SC::GetC<BindPropManager>()->BindCustomProp(slot, StoreKeyLocal::IsUsed,
                                                  {this, &LaceClosetComponent::UsedChange});
      closet::SetValue(slot, StoreKeyLocal::IsUsed, false);
    }
  }
}

void LaceClosetComponent::UsedChange(Entity* slot, const PropValue&) {
  const Node* place = closet::Ref<Node>(slot, StoreKeyLocal::PlayerParentTransform);
  if (Node* collider = place ? place->Find("Collider") : nullptr) {
    collider->SetActive(closet::Value(slot, StoreKeyLocal::IsUsed, false));
  }
}
