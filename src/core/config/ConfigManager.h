#pragma once

#include <deque>
#include <vector>

#include "core/assets/TableShape.h"
#include "core/registry/Singleton.h"

/// Holds "Config\GameConfig" as its `config` and runs the chain of start-up: that table, the image
/// table, the queued tables one by one, the after-configuration callbacks, and then the game.
class ConfigManager : public Singleton<ConfigManager> {
 public:
  /// Queuing a path again replaces its callback and keeps its place.
  void AddLoadArray(std::string path, TableCallback callback,
                    TableShape shape = TableShape::Object);
  /// Runs once every table of start-up has arrived, those that managers load themselves too.
  void AddAfterConfig(engine::Callback<> callback);
  /// A table that is missing or malformed is logged and stops the chain.
  void LoadConfig();

  engine::Json GetV(std::string_view name, engine::Json defaultValue = {}) const;
  engine::Json GetConfigValue(std::string_view propName) const { return GetV(propName); }
  // These read the value's JSON text: escapes stay as written, and a quoted number or truth value
  // reads as 0 or false. The default is only for a key that is absent.
  std::string GetVS(std::string_view key, std::string_view defaultValue = {}) const;
  int GetVI(std::string_view key, int defaultValue = 0) const;
  float GetVF(std::string_view key, float defaultValue = 0) const;
  bool GetVB(std::string_view key, bool defaultValue = false) const;

 private:
  struct QueuedTable {
    std::string path;
    TableCallback callback;
    TableShape shape;
  };

  void ReadGameConfig(const engine::Json& table);
  void DoLoadCallback();
  void StartGame();
  std::optional<std::string> JsonText(std::string_view key) const;

  std::deque<QueuedTable> loadArray;
  std::vector<engine::Callback<>> mAfterCallbackList;
};
