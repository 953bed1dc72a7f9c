/*
 * Registers the garment and lace wardrobes with the ClosetManager under separate types when the
 * room is created, and exposes both lists as fields.
 */
#include "dressup/closet/CloakRoomComponent.h"

#include "dressup/closet/ClosetManager.h"
#include "engine/scene/Fields.h"

void CloakRoomComponent::Describe(engine::Fields& fields) {
  fields.Add("ClothClosetList", ClothClosetList).Add("LaceClosetList", LaceClosetList);
}

void CloakRoomComponent::OnCreate() {
  SC::GetC<ClosetManager>()->SetClothClosetList(ClosetType::Cloth, ClothClosetList);
  SC::GetC<ClosetManager>()->SetClothClosetList(ClosetType::Lace, LaceClosetList);
}
