/*
 * Forwards gold, stars and per-mode flags to RoleData and keeps no copy, so a read sees the value
 * last set. A mode's flags lie under a prefix joined to its enumerator's name, so renaming an
 * enumerator would orphan the flags already saved.
 */
#include "core/storage/RoleManager.h"

#include "core/storage/RoleData.h"

using engine::EnumName;

int RoleManager::GetGold() const { return SC::GetC<RoleData>()->GetGold(); }

void RoleManager::AddGold(int count, bool nocallback) {
  SC::GetC<RoleData>()->AddRoleData(StoreKeyLocal::Gold, count, nocallback);
}

void RoleManager::CallbackGold() { SC::GetC<RoleData>()->DelayAddGold(); }

int RoleManager::GetAllStar() const {
  // The int 0 makes the answer an int and stands in when no stars are saved.
  return SC::GetC<RoleData>()->GetRoleData(StoreKeyLocal::Star, 0);
}

void RoleManager::AddAllStar(int count) {
  SC::GetC<RoleData>()->AddRoleData(StoreKeyLocal::Star, count);
}

bool RoleManager::GetModeUnlock(ModeType modeType, bool def) const {
  return SC::GetC<RoleData>()->GetRoleData(StoreKeyLocal::ModeUnlock + EnumName(modeType), def);
}

void RoleManager::SetModeUnlock(ModeType modeType, bool v) {
  SC::GetC<RoleData>()->SetRoleData(StoreKeyLocal::ModeUnlock + EnumName(modeType), v);
}

bool RoleManager::GetIsNewMode(ModeType modeType, bool def) const {
  return SC::GetC<RoleData>()->GetRoleData(StoreKeyLocal::NewModeUnlock + EnumName(modeType), def);
}

void RoleManager::SetIsNewMode(ModeType modeType, bool v) {
  SC::GetC<RoleData>()->SetRoleData(StoreKeyLocal::NewModeUnlock + EnumName(modeType), v);
}
