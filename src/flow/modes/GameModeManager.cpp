/*
 * Creates one object per game mode, loads each mode's table and tracks which mode is current. Init
 * waits for the configuration, InitMode then requests the tables, and the Demo mode is entered
 * when its own is in, whether or not the others are. From then on ChangeMode swaps modes, and the
 * GetV family reads settings from the current mode's table with the shared configuration behind
 * it. The current mode is held twice, as nowMode and as the temporary value "ModeName", and
 * SetMode writes both.
 */
#include "flow/modes/GameModeManager.h"

#include "core/assets/ResourceManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/Table.h"
#include "core/helpers/NodeHelper.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/base/Strings.h"
#include "flow/modes/DemoMode.h"
#include "flow/modes/SceneMode.h"
#include "gallery/ranking/RankManager.h"
#include "ui/guide/GuideManager.h"
#include "ui/screens/UIManager.h"

using engine::EnumName;
using engine::Json;

std::unique_ptr<BaseMode> GameModeManager::CreateClassByName(std::string_view className) {
  // An unknown name turns into NowMode, which has no class, and so ends in the null below.
  switch (engine::EnumFromName<ModeType>(className).value_or(ModeType::NowMode)) {
    case ModeType::Demo:
      return std::make_unique<DemoMode>();
    case ModeType::Color:
      return std::make_unique<ColorMode>();
    case ModeType::ReplaceImage:
      return std::make_unique<ReplaceImageMode>();
    case ModeType::Particle:
      return std::make_unique<ParticleMode>();
    case ModeType::Image:
      return std::make_unique<ImageMode>();
    case ModeType::Normal:
      return std::make_unique<NormalMode>();
    case ModeType::Pub:
      return std::make_unique<PubMode>();
    case ModeType::Beach:
      return std::make_unique<BeachMode>();
    case ModeType::Business:
      return std::make_unique<BusinessMode>();
    case ModeType::Home:
      return std::make_unique<HomeMode>();
    case ModeType::NowMode:
      break;
  }
  return nullptr;
}

void GameModeManager::Init() {
  for (const auto& [type, name] : engine::EnumMembers<ModeType>()) {
    if (auto mode = CreateClassByName(name)) {
      mode->name = name;
      mModeDic.emplace(name, std::move(mode));
    }
  }
  SC::GetC<ConfigManager>()->AddAfterConfig({this, &GameModeManager::InitMode});
}

void GameModeManager::InitMode() {
  const std::string demo = EnumName(ModeType::Demo);
  // Demo is requested first, and the loop leaves it out so that its table is not requested twice.
  InitOneMode(demo, {this, [this] { SetMode(ModeType::Demo); }});
  for (const auto& [name, mode] : mModeDic) {
    if (name != demo) InitOneMode(name);
  }
}

void GameModeManager::InitOneMode(const std::string& modeName, engine::Callback<> callback) {
  BaseMode* mode = mModeDic.at(modeName).get();
  const auto loaded = [mode, callback](const Json& table) {
    // The table goes in before Init and the callback comes last, so that SetMode enters a Demo
    // mode that is already set up.
    mode->config = table;
    mode->Init();
    callback();
  };
  SC::GetC<ResourceManager>()->LoadJson("Config/ModeConfig/" + modeName + "Config", {mode, loaded});
}

void GameModeManager::InitGame() {
  InitGameTemp();
  SC::GetC<GuideManager>()->INIT();
  SC::GetC<RankManager>()->AddHeartByDay();
}

void GameModeManager::InitGameTemp() {
  engine::Node* parent =
      NodeHelper::GetOrCreateChild(NodeHelper::GetOrCreateObj("Canvas"), "UIParent");
  parent->SetLocalScale(engine::Vec3(1));
  SC::GetC<UIManager>()->UIParent = parent;
}

void GameModeManager::SetMode(ModeType mode) {
  mode = Resolve(mode);
  BaseMode* entered = GetMode(EnumName(mode));
  engine::Require(entered, "there is no such game mode");
  engine::LogDebug("Setmode:{}Mode", entered->name);
  SC::GetC<RoleData>()->SetRoleTempData(StoreKeyLocal::ModeName, mode);
  // This changes before Enter, so that settings read through GetV during Enter come from the new
  // mode.
  nowMode = entered;
  entered->Enter();
}

void GameModeManager::ChangeMode(ModeType mode) {
  Tell(&BaseMode::Exit);
  SetMode(mode);
}

ModeType GameModeManager::GetModeType(ModeType fallback) const {
  return SC::GetC<RoleData>()->GetRoleTempData(StoreKeyLocal::ModeName, fallback);
}

ModeType GameModeManager::Resolve(ModeType mode) const {
  return mode == ModeType::NowMode ? GetModeType() : mode;
}

bool GameModeManager::IsSceneMode(ModeType mode) const {
  // Scene modes are told by number alone: 11 and 19 count, 10 and 20 do not. A new scene mode
  // needs a value in that range.
  const int value = int(Resolve(mode));
  return value >= 11 && value <= 19;
}

BaseMode* GameModeManager::GetMode(std::string_view name) const {
  const auto found = mModeDic.find(name);
  return found == mModeDic.end() ? nullptr : found->second.get();
}

Json GameModeManager::GetModeV(std::string_view modeName, std::string_view key,
                               Json defaultValue) const {
  const BaseMode* mode = GetMode(modeName);
  // Without a table the shared configuration is not asked either; the default is returned at once.
  if (!mode || mode->config.is_null()) {
    engine::LogError("Config Is Null");
    return defaultValue;
  }
  // A key that is present with a null value counts as missing and falls through to the shared
  // configuration.
  const Json& value = MemberOf(mode->config, key);
  if (!value.is_null()) return value;
  const Json common = SC::GetC<ConfigManager>()->GetV(key);
  return common.is_null() ? defaultValue : common;
}

Json GameModeManager::GetV(std::string_view key, Json defaultValue) const {
  return nowMode ? GetModeV(nowMode->name, key, std::move(defaultValue)) : defaultValue;
}

std::string GameModeManager::GetVS(std::string_view key, std::string_view defaultValue) const {
  // No default is passed on, so a missing value shows as null and the caller's text is returned
  // untouched. A text value BGM has the JSON form "BGM" and loses its quotes; a number 7 reads as
  // 7.
  const Json value = GetV(key);
  return value.is_null() ? std::string(defaultValue) : engine::ReplaceAll(value.dump(), "\"", "");
}

int GameModeManager::GetVI(std::string_view key, int defaultValue) const {
  // The default goes through JSON text too, so 5 becomes "5" and then 5 again. It serves only for
  // a missing value: one that is present but does not parse gives 0.
  return engine::ParseInt(GetV(key, defaultValue).dump()).value_or(0);
}

float GameModeManager::GetVF(std::string_view key, float defaultValue) const {
  return engine::ParseFloat(GetV(key, defaultValue).dump()).value_or(0);
}

bool GameModeManager::GetVB(std::string_view key, bool defaultValue) const {
  const std::string text = GetV(key, defaultValue).dump();
  // Only a bare 1 or true counts; the number 2, or the word true stored as a quoted text, reads as
  // false.
  return text == "1" || text == "true";
}

Json GameModeManager::GetTempModeV(std::string_view key, Json defaultValue) const {
  const auto name = SC::GetC<RoleData>()->GetRoleTempData("TempGameMode", std::nullopt);
  return name ? GetModeV(*name, key, std::move(defaultValue)) : defaultValue;
}
