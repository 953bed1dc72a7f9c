#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

// The option --set. Overrides last until the game ends.
namespace settings {

/// `name` is a field of GameSetting or else a key of "Config\GameConfig",
/// and `text` is JSON or else a text. Call it once the asset folder is set and before the game
/// starts. Answers with what is wrong, if anything is.
std::optional<std::string> Override(const std::string& name, std::string_view text);

/// Lays the overrides over the table, with a warning for a key that it does not have.
void ApplyOverrides(engine::Json& gameConfig);

}  // namespace settings
