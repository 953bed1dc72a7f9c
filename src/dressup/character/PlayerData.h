#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"

/// A character: one row of "Config\PlayerConfig".
struct PlayerData {
  explicit PlayerData(const engine::Json& row);

  std::string ID;
  std::string PrefabName;
  /// Which of GameSetting's placement lists it uses.
  std::string PlayerTransID;
  /// The skin that it was last chosen with.
  std::string SkinStr;
};

/// The characters from which a mode draws its clients.
class PlayerGroupData {
 public:
  explicit PlayerGroupData(const engine::Json& row);

  /// The last pick, or a first one. Both give nothing for an empty group.
  std::optional<std::string> PlayerID();
  std::optional<std::string> RefreshPlayerID();
  static std::string RefreshPlayerSkin();

  std::string ID;
  std::vector<std::string> IDList;

 private:
  std::optional<std::string> playerID;
};
