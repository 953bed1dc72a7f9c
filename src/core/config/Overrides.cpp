#include "core/config/Overrides.h"

#include "core/config/GameSetting.h"
#include "engine/scene/Fields.h"

using engine::Json;

namespace settings {
namespace {

Json configOverrides;

}  // namespace

std::optional<std::string> Override(std::string_view assignment) {
  const size_t sign = assignment.find('=');
  if (sign == 0 || sign == assignment.npos) {
    return fmt::format("\"{}\" is not NAME=VALUE", assignment);
  }
  const std::string name(assignment.substr(0, sign));
  const std::string_view text = assignment.substr(sign + 1);
  Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded()) value = text;

  if (!GameSetting::Ins()) return "GameSetting cannot be loaded";
  const engine::Fields fields(*GameSetting::Ins());
  if (!fields.HasField(name)) {
    configOverrides[name] = value;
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
