/*
 * Ties the child "Hot" to the stored NewPhoto flag, which counts as false until it is set.
 */
#include "gallery/designs/HasNewPhoto.h"

#include "core/storage/RoleData.h"
#include "engine/scene/Node.h"

void HasNewPhoto::OnStart() {
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::NewPhoto, {this, &HasNewPhoto::Refresh}, true);
}

void HasNewPhoto::Refresh() {
  GetNode()->At("Hot")->SetActive(
      SC::GetC<RoleData>()->GetRoleData(StoreKeyLocal::NewPhoto, false));
}
