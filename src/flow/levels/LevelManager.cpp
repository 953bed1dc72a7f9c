/*
 * Counts finished levels per mode, finds the table row for a level and settles a level's rewards.
 * A mode passes through Resolve before it becomes a save key, a table member or a cache key, so
 * these agree on the mode meant. Statistics adds the level's experience to the game day, then
 * leaves its results in temporary role data for the reward screen.
 */
#include "flow/levels/LevelManager.h"

#include "core/assets/ResourceManager.h"
#include "core/camera/CcameraManager.h"
#include "core/config/GameSetting.h"
#include "core/storage/RoleData.h"
#include "dressup/character/PlayerManager.h"
#include "dressup/garment/ClothManager.h"
#include "flow/items/ItemManager.h"
#include "flow/levels/GameDayManager.h"
#include "flow/modes/GameModeManager.h"

namespace {

constexpr char kLevel[] = "Level";

ModeType Resolve(ModeType mode) { return SC::GetC<GameModeManager>()->Resolve(mode); }

/// Of the saved count of the mode's finished levels.
std::string CounterKey(ModeType mode) { return engine::EnumName(Resolve(mode)) + kLevel; }

void KeepForRewardScreen(std::string_view key, engine::Json value) {
  SC::GetC<RoleData>()->SetRoleTempData(key, std::move(value), /*nocallback=*/true,
                                        /*onceGame=*/true);
}

}  // namespace

void LevelManager::Init() {
  SC::GetC<ResourceManager>()->ConfigLoadJson(
      "Config\\LevelConfig", {this, [this](const engine::Json& table) { ConfigList = table; }});
}

int LevelManager::GetNowLevelI(ModeType mode) const {
  // The save holds finished levels, so 0 means level 1; negative counts read as 0, and the sum is
  // made in double so that INT_MAX is clamped and does not overflow.
  return SaturatedInt(std::max(SC::GetC<RoleData>()->GetRoleData(CounterKey(mode), 0), 0) + 1.0);
}

std::string LevelManager::GetNowLevelS(ModeType mode) const {
  return std::to_string(GetNowLevelI(mode));
}

void LevelManager::AddLevel(int add, ModeType mode) {
  RoleData& player = *SC::GetC<RoleData>();
  player.AddRoleData(CounterKey(mode), add, /*nocallback=*/true);
  // Demo doubles as the total over modes. The test keeps a level from being counted twice when the
  // mode itself resolves to Demo.
  if (Resolve(mode) != ModeType::Demo) {
    player.AddRoleData(CounterKey(ModeType::Demo), add, /*nocallback=*/true);
  }
  player.Announce(kLevel);
}

void LevelManager::SetLevel(int v) {
  RoleData& player = *SC::GetC<RoleData>();
  // Stores one less than the level, to match GetNowLevelI: 5 is saved as 4 and read back as 5.
  player.SetRoleData(CounterKey(ModeType::Demo), SaturatedInt(v - 1.0), /*noCall=*/true);
  player.Announce(kLevel);
}

const engine::Json& LevelManager::RowsOf(ModeType mode) const {
  return MemberOf(ConfigList, engine::EnumName(Resolve(mode)));
}

std::optional<std::string> LevelManager::GetIDByLevel(ModeType mode, int level) const {
  std::optional<std::string> id;
  for (const engine::Json& row : RowsOf(mode)) {
    // The last row begun wins, so rows must be in ascending order. With MaxLevel 1, 4 and 10,
    // level 7 takes the row with 4; a level below the first row gets no ID.
    if (RowInt(row, {"LevelConfig", "MaxLevel"}) <= level) id = RowText(row, "ID");
  }
  return id;
}

const LevelData* LevelManager::GetDataByLevel(ModeType mode, std::optional<int> level) {
  const auto id = GetIDByLevel(mode, level.value_or(GetNowLevelI(mode)));
  if (!id) return nullptr;
  // One cache per resolved mode, since records are found by ID and two modes may use the same one.
  auto& records = dataConfig.try_emplace(Resolve(mode), "LevelIDErro:").first->second;
  return records.Get(RowsOf(mode), *id);
}

int LevelManager::GetAddExp() {
  const LevelData* level = GetDataByLevel();
  return level ? level->Exp : 0;
}

void LevelManager::Start(engine::Callback<> action) {
  SC::GetC<PlayerManager>()->Start([action] {
    SC::GetC<CcameraManager>()->SetCamera(CameraTransState::Ready, 0, StoreKeyLocal::PlayerEntity);
    SC::GetC<PlayerManager>()->DoEnterAni(CameraTransState::Enter, StoreKeyLocal::PlayerEntity);
    SC::GetC<ClothManager>()->ClothIDChange();
    action();
  });
}

void LevelManager::Statistics() {
  // Comes first because the experience may complete a game day, and the garment below is due by
  // day: one with a Price of 3 becomes due when this call moves day 2 to day 3.
  SC::GetC<GameDayManager>()->AddExp(GetAddExp());
  KeepForRewardScreen(StoreKeyLocal::HasLevelReward, true);

  ItemManager& items = *SC::GetC<ItemManager>();
  if (const ItemBaseData* cloth = items.GetFirstLockDayCloth()) {
    const bool due = items.CanGetClothReward(cloth);
    // Saved before the unlock, after which GetFirstLockDayCloth would no longer name this garment.
    KeepForRewardScreen(StoreKeyLocal::LevelRewardClothID, cloth->ID);
    KeepForRewardScreen(StoreKeyLocal::LevelRewardClothCanUnlock, due);
    // A due garment is the whole reward, so no brush is chosen. One that is not due yet is still
    // kept for the screen, along with a brush.
    if (due) return items.TypUnlockItem(cloth->ItemGroupType, cloth->ID, /*Eff=*/false);
  }
  const ItemBaseData* brush = items.UnlockLevelReward(GameSetting::Ins()->LevelRewardBrushTypes);
  // The brush is named here but not unlocked. With nothing left to unlock, a marker takes the
  // place of its ID.
  KeepForRewardScreen(StoreKeyLocal::LevelRewardBrushID,
                      brush ? brush->ID : StoreKeyLocal::GoldReplaceBurshReward);
}
