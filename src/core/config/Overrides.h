#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

// The option --set. Overrides last until the game ends.
namespace settings {

/// Takes "NAME=VALUE", where NAME is a field of GameSetting or else a key of "Config\GameConfig",
/// and VALUE is JSON or else a text. Call it once the asset folder is set and before the game
/// starts. Answers with what is wrong, if anything is.
std::optional<std::string> Override(std::string_view assignment);

/// Lays the overrides over the table, with a warning for a key that it does not have.
void ApplyOverrides(engine::Json& gameConfig);

}  // namespace settings
