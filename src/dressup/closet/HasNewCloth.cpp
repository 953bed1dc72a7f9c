/*
 * Keeps the two marks of the closet badge in step with the player's stored flags.
 */
#include "dressup/closet/HasNewCloth.h"

#include "core/storage/RoleData.h"
#include "engine/scene/Node.h"

void HasNewCloth::OnStart() {
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::NewCloth, {this, &HasNewCloth::Change}, true);
  // Change reads both flags, so either binding refreshes both marks, and a full closet hides
  // "Hot".
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::FullClothCloset, {this, &HasNewCloth::Change});
}

void HasNewCloth::Change() {
  const auto* player = SC::GetC<RoleData>();
  const bool full = player->GetRoleData(StoreKeyLocal::FullClothCloset, false);
  if (engine::Node* mark = GetNode()->Find("Full")) mark->SetActive(full);
  if (engine::Node* mark = GetNode()->Find("Hot")) {
    mark->SetActive(!full && player->GetRoleData(StoreKeyLocal::NewCloth, false));
  }
}
