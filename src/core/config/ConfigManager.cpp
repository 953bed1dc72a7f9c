/*
 * Drives start-up as a chain of callbacks, in which a step begins only after the data of the one
 * before has come. ReadGameConfig fills `config`, DoLoadCallback calls itself again after each
 * queued table, and StartGame ends the chain. The typed getters read `config` through JsonText, so
 * they see the overrides as well.
 */
#include "core/config/ConfigManager.h"

#include "core/assets/ImageManager.h"
#include "core/assets/ResourceManager.h"
#include "core/config/Overrides.h"
#include "core/config/Table.h"
#include "core/facade/SmallManager.h"
#include "core/language/LanguageManager.h"
#include "engine/base/Strings.h"
#include "flow/modes/GameModeManager.h"
#include "ui/screens/GameTypeManager.h"

using engine::Json;

namespace {

constexpr char kGameConfig[] = "Config\\GameConfig";

}  // namespace

void ConfigManager::AddLoadArray(std::string path, TableCallback callback, TableShape shape) {
  // Searched before `path` is moved away below. A table already taken off the queue is not found,
  // so adding its path again queues it anew at the end.
  const auto queued = std::ranges::find(loadArray, path, &QueuedTable::path);
  (queued == loadArray.end() ? loadArray.emplace_back() : *queued) =
      QueuedTable{std::move(path), std::move(callback), shape};
}

void ConfigManager::AddAfterConfig(engine::Callback<> callback) {
  mAfterCallbackList.push_back(std::move(callback));
}

void ConfigManager::LoadConfig() {
  SC::GetC<SmallManager>()->ShowGM();
  // LoadJson would ask `config` for "IsAKA", which this table has yet to fill, so it takes the
  // route that is encrypted regardless.
  SC::GetC<ResourceManager>()->ConfigLoadJson(kGameConfig, {this, &ConfigManager::ReadGameConfig});
}

void ConfigManager::ReadGameConfig(const Json& table) {
  config = table;
  // Applied before anything is read, so that overrides also reach the game type and the language
  // below.
  settings::ApplyOverrides(config);
  SC::GetC<GameTypeManager>()->SetGameType(RowOptionalText(config, "DefaultGame"));

  const auto language = engine::EnumFromName<Language>(GetVS("Language"));
  if (!language) {
    // An unknown language ends the chain here: neither the images nor the queued tables are
    // loaded.
    return engine::LogError("{}: \"{}\" is no language", kGameConfig, GetVS("Language"));
  }
  SC::GetC<LanguageManager>()->ChangeLanguage(*language, /*isFirstLoad=*/true);
  SC::GetC<ImageManager>()->InitData({this, &ConfigManager::DoLoadCallback});
}

void ConfigManager::DoLoadCallback() {
  auto* resources = SC::GetC<ResourceManager>();
  // LoadJson does not count its tables, so this waits only for those requested through
  // ConfigLoadJson.
  if (loadArray.empty()) return resources->WhenTablesLoaded({this, &ConfigManager::StartGame});

  // Taken out of the queue before loading, so that callbacks may queue more tables without
  // disturbing this entry.
  const QueuedTable next = std::move(loadArray.front());
  loadArray.pop_front();
  const auto arrived = [this, callback = next.callback](const Json& table) {
    // The table is handled before the next one is requested, and tables queued by this callback
    // are still picked up.
    callback(table);
    DoLoadCallback();
  };
  resources->LoadJson(next.path, {this, arrived}, {}, next.shape);
}

void ConfigManager::StartGame() {
  // A callback may add another, which runs too.
  for (size_t i = 0; i < mAfterCallbackList.size(); ++i) mAfterCallbackList[i]();
  SC::GetC<GameModeManager>()->InitGame();
}

Json ConfigManager::GetV(std::string_view name, Json defaultValue) const {
  const auto found = config.find(name);
  return found == config.end() ? defaultValue : *found;
}

std::string ConfigManager::GetVS(std::string_view key, std::string_view defaultValue) const {
  auto text = JsonText(key);
  if (!text) return std::string(defaultValue);
  // Text values come quoted from JsonText and lose one quote at each end; a number such as 12 has
  // none and stays "12".
  if (text->starts_with('"')) text->erase(0, 1);
  if (text->ends_with('"')) text->pop_back();
  return *text;
}

int ConfigManager::GetVI(std::string_view key, int defaultValue) const {
  const auto text = JsonText(key);
  // A key that is present but null has the text "null" and gives 0, not the default.
  return text ? engine::ParseInt(*text).value_or(0) : defaultValue;
}

float ConfigManager::GetVF(std::string_view key, float defaultValue) const {
  const auto text = JsonText(key);
  return text ? engine::ParseFloat(*text).value_or(0) : defaultValue;
}

bool ConfigManager::GetVB(std::string_view key, bool defaultValue) const {
  const auto text = JsonText(key);
  // Only the exact texts 1 and true count, so 2 is false.
  return text ? text == "1" || text == "true" : defaultValue;
}

std::optional<std::string> ConfigManager::JsonText(std::string_view key) const {
  const auto found = config.find(key);
  if (found == config.end()) return std::nullopt;
  // Written compactly, with other alphabets unescaped; invalid UTF-8 is replaced instead of
  // raising an exception.
  return found->dump(-1, ' ', false, Json::error_handler_t::replace);
}
