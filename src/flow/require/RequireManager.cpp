/*
 * Keeps the active requirement and expands it into the list of items that the player has to meet.
 * A random draw from the level's group and the player's own pick both end in Activate, which sets
 * RequireData and has InitRequire rebuild the list and announce the change. Picks and targets are
 * kept in RoleData under their own keys, apart from RequireData, so Ready can tell a picked
 * requirement from a drawn one. The garment queries at the end supply the choices offered before a
 * pick is made.
 */
#include "flow/require/RequireManager.h"

#include "core/config/GameSetting.h"
#include "core/facade/SmallManager.h"
#include "core/helpers/Helper.h"
#include "core/helpers/RandomHelper.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "dressup/garment/ClothManager.h"
#include "flow/items/ItemGroupManager.h"
#include "flow/levels/LevelManager.h"

namespace {

/// Announced, and dropped at the end of the game. No ID removes the key.
void StoreID(std::string_view key, const std::optional<std::string>& id) {
  SC::GetC<RoleData>()->SetRoleTempData(key, id ? engine::Json(*id) : engine::Json(), false,
                                        /*onceGame=*/true);
}

}  // namespace

// Score has to read the member ID, because the parameter has been moved from by then. That works
// because ID is declared before Score in the struct.
Require::Require(::ItemGroupType type, std::string id, int eGold)
    : ID(std::move(id)),
      ItemGroupType(type),
      Score(SC::GetC<ItemGroupManager>()->GetScoreByItemID(type, ID)),
      EGold(eGold) {}

void RequireManager::Init() {
  LoadTable("Config\\RequireConfig",
            {this, [this](const engine::Json& table) { groupConfig = MemberOf(table, "Group"); }});
}

RequireData* RequireManager::GetData(const std::string& id) {
  return id.empty() ? nullptr : dataConfig.Get(config, id);
}

RequireGroupData* RequireManager::GetGroupData(const std::string& id) {
  return id.empty() ? nullptr : groupDataConfig.Get(groupConfig, id);
}

std::string RequireManager::GetRequireGroupID() const {
  const LevelData* level = SC::GetC<LevelManager>()->GetDataByLevel();
  return level ? SC::GetC<SmallManager>()->ChangeRequireGroupIDByABTest(level->RequireGroupID) : "";
}

void RequireManager::Ready() {
  if (GetRequireID()) {
    // A stored pick was activated when SetRequireID took it, so just its list and marks are
    // rebuilt here, without another RandomIDList.
    InitRequire();
  } else {
    RefreshRequireData();
  }
}

void RequireManager::RefreshRequireData() {
  std::optional<std::string> id;
  if (RequireGroupData* group = GetGroupData(GetRequireGroupID())) {
    id = group->RefreshRequireID();
    // The first draw may yield nothing, so one more is made before giving up.
    if (!id) id = group->RefreshRequireID();
  }
  // An empty ID gives null here, and activating null still clears the list and announces the
  // change.
  Activate(GetData(id.value_or("")));
}

void RequireManager::SetRequireID(const std::optional<std::string>& id) {
  const std::string picked = id.value_or("");
  // Stored before the activation, so that listeners to RequireChange already find the new pick in
  // GetRequireID.
  StoreID(StoreKeyLocal::RequireID, id);
  RefreshRequireID(picked);
}

void RequireManager::RefreshRequireID(const std::string& id) {
  if (RequireGroupData* group = GetGroupData(GetRequireGroupID())) group->SetRequireID(id);
  if (::RequireData* data = GetData(id)) {
    Activate(data);
  } else if (!id.empty()) {
    engine::LogError("IDErro:{}", id);
  }
}

std::optional<std::string> RequireManager::GetRequireID(std::optional<std::string> defID) const {
  return SC::GetC<RoleData>()->GetRoleTempData(StoreKeyLocal::RequireID, std::move(defID));
}

void RequireManager::Activate(::RequireData* data) {
  // Must come before InitRequire, which copies the record's IDList into RequireList.
  if (data) data->RandomIDList();
  RequireData = data;
  InitRequire();
}

void RequireManager::InitRequire() {
  // The panels read the marks as they rebuild, and must not find those of the last requirement.
  ClearRequireList();
  SC::GetC<RoleData>()->Announce(StoreKeyLocal::RequireChange);
  BindCustomProp();
  RefreshRequireList();
}

void RequireManager::RefreshRequireList() {
  ClearRequireList();
  if (!RequireData) return;
  for (const auto& [family, ids] : RequireData->IDList) {
    // Each item carries the full Gold: with Gold 10 and three items, finishing two earns 20.
    for (const std::string& id : ids) AddRequireList(family, id, RequireData->Gold);
  }
}

std::vector<std::string> RequireManager::GetIDListByCloth() {
  const std::string cloth = SC::GetC<ClothManager>()->GetClothID().value_or("");
  const RequireGroupData* group = GetGroupData("Cloth_" + cloth);
  return Helper::ListString(group ? group->RequireIDListStr : "");
}

std::vector<std::string> RequireManager::GetRandomIDListByCloth(int count) {
  if (count < 0) count = GameSetting::Ins()->ClothRequireMaxCount;
  std::vector<std::string> ids = GetIDListByCloth();
  // Drops random entries until `count` are left: five IDs and a count of 3 mean two removals. The
  // empty test also ends the loop should the configured maximum be negative. RandomInt has to
  // exclude its upper bound, since an index equal to the size can't be erased.
  while (!ids.empty() && std::ssize(ids) > count) {
    ids.erase(ids.begin() + RandomHelper::RandomInt(0, int(ids.size())));
  }
  return ClothRequireIDList = ids;
}

std::optional<std::string> RequireManager::RandomTargetRequireID() const {
  return RandomID(ClothRequireIDList);
}

void RequireManager::SetTargetRequireID(const std::optional<std::string>& id) {
  StoreID(StoreKeyLocal::TargetRequireID, id);
}

std::optional<std::string> RequireManager::GetTargetRequireID(
    std::optional<std::string> defID) const {
  return SC::GetC<RoleData>()->GetRoleTempData(StoreKeyLocal::TargetRequireID, std::move(defID));
}

// Score and item gold are summed from the list cleared here, so they have to be read before this.
void RequireManager::ClearAll() {
  ClothRequireIDList.clear();
  ClearRequireList();
  ClearUseItemData();
}
