/*
 * Reads and writes the guide's progress through RoleData and keeps no copy of its own. Each setter
 * saves silently first and announces afterwards if asked, so a listener that reads back finds the
 * new value.
 */
#include "ui/guide/GuideManager.h"

#include "core/storage/RoleData.h"

namespace {

constexpr bool kSilent = true;

// The step flags share the index's key as a prefix: step 3 is stored under that key followed by
// "3".
std::string FlagKey(int step) { return StoreKeyLocal::GuideIndex + std::to_string(step); }

}  // namespace

void GuideManager::Init() { LoadTable("Config\\GuideConfig"); }

void GuideManager::INIT() {
  SetGuideFinished(GuideStep::Require1, false, true);
  SetGuideFinished(GuideStep::Require2, false, true);
}

void GuideManager::StartGuide() {
  // Silent, so markers bound to the index are not told of the restart by this call.
  SetGuideIndex(0, false);
  SetGuideFinished(GuideStep::Color, false, false);
}

int GuideManager::GetGuideIndex() const {
  return SC::GetC<RoleData>()->GetRoleData(StoreKeyLocal::GuideIndex, kNoIndex);
}

void GuideManager::SetGuideIndex(int index, bool callback) {
  RoleData* player = SC::GetC<RoleData>();
  player->SetRoleData(StoreKeyLocal::GuideIndex, index, kSilent);
  if (callback) player->Announce(StoreKeyLocal::GuideIndex, index);
}

bool GuideManager::GetGuideFinished(int step) const {
  // A step that was never saved counts as unfinished.
  return SC::GetC<RoleData>()->GetRoleData(FlagKey(step), false);
}

void GuideManager::SetGuideFinished(int step, bool finish, bool callback) {
  RoleData* player = SC::GetC<RoleData>();
  player->SetRoleData(FlagKey(step), finish, kSilent);
  if (callback) player->Announce(FlagKey(step));
}
