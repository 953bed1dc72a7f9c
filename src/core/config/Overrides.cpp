/*
 * Sorts overrides by name: a field of GameSetting is set on the loaded object at once, while
 * another name waits in configOverrides until ApplyOverrides lays it over the table.
 */
#include "core/config/Overrides.h"

#include "core/config/GameSetting.h"
#include "engine/scene/Fields.h"

using engine::Json;

namespace settings {
namespace {

Json configOverrides;

}  // namespace

std::optional<std::string> Override(const std::string& name, std::string_view text) {
  Json value = Json::parse(text, nullptr, false);
  // Text that does not parse as JSON is kept as a string, so 1.5 gives a number and hello gives
  // "hello".
  if (value.is_discarded()) value = text;

  if (!GameSetting::Ins()) return "GameSetting cannot be loaded";
  const engine::Fields fields(*GameSetting::Ins());
  if (!fields.HasField(name)) {
    configOverrides[name] = value;
    // Null has no items to walk, so after an unload ApplyOverrides changes nothing.
    OnUnloadAll([] { configOverrides = nullptr; });
    return std::nullopt;
  }
  try {
    fields.Read(Json::object({{name, value}}));
    return std::nullopt;
  } catch (const engine::FieldError& error) {
    return error.what();
  }
}

void ApplyOverrides(Json& gameConfig) {
  for (const auto& [key, value] : configOverrides.items()) {
    if (!gameConfig.contains(key)) {
      engine::LogWarning("{} is neither a field of GameSetting nor a key of GameConfig", key);
    }
    gameConfig[key] = value;
  }
}

}  // namespace settings
