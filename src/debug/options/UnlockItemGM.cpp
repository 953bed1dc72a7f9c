/*
 * Writes the toggle's new state to each item of the family through ItemManager, then tells
 * RoleData's listeners about the family.
 */
#include "debug/options/UnlockItemGM.h"

#include "core/storage/RoleData.h"
#include "debug/Wiring.h"
#include "engine/scene/Fields.h"
#include "flow/items/ItemGroupManager.h"
#include "flow/items/ItemManager.h"

void UnlockItemGM::OnCreate() { WhenSwitched(GetNode(), ".", {this, &UnlockItemGM::UnlockAll}); }

void UnlockItemGM::UnlockAll(bool unlock) {
  for (const std::string& id : SC::GetC<ItemGroupManager>()->GetAGroupIDList(itemType)) {
    // The items are saved with nocall, which leaves the announcing to the single call after the
    // loop.
    SC::GetC<ItemManager>()->SaveUnlockData(itemType, id, unlock, /*nocall=*/true);
  }
  SC::GetC<RoleData>()->Announce(StoreKeyLocal::UnlockItem, itemType);
}

void UnlockItemGM::Describe(engine::Fields& fields) { fields.Add("itemType", itemType); }
