/*
 * Keeps a wardrobe's lock and slots in step with the ClosetManager, which decides what is locked
 * and handles unlocking.
 */
#include "dressup/closet/ClosetComponent.h"

#include "dressup/closet/ClosetManager.h"
#include "engine/scene/Fields.h"

void ClosetComponent::Init(bool force) {
  const bool locked = IsLock();
  if (engine::Node* lock = GetNode()->Find("Lock")) lock->SetActive(locked);
  // The exchange runs only when the wardrobe is open or forced, so a locked one can still get its
  // slots at a later Init, and none gets them twice.
  if ((force || !locked) && !std::exchange(hasSlots, true)) CreatPlayerEntityByDataList();
}

bool ClosetComponent::IsLock() const { return SC::GetC<ClosetManager>()->IsLock(this); }

void ClosetComponent::TryUnlock(engine::Callback<bool> action) {
  SC::GetC<ClosetManager>()->TryUnlockCloset(this, std::move(action));
}

void ClosetComponent::ActiveAllItem(bool v) {
  if (engine::Node* items = GetNode()->Find("Parent")) items->SetActive(v);
}

void ClosetComponent::Describe(engine::Fields& fields) {
  fields.Add("ClosetType", ClosetType).Add("PriceID", PriceID);
}
