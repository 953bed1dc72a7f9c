/*
 * Converts a YAML tree to JSON from the top down, with the JSON parser as judge of unquoted
 * scalars.
 */
#include "baker/data/YamlToJson.h"

namespace baker {

Json ToJson(const Yaml& yaml) {
  if (yaml.IsNull()) return nullptr;
  if (yaml.IsMap()) {
    Json object = Json::object();
    for (const auto& [key, value] : yaml.Members()) object[key] = ToJson(value);
    return object;
  }
  if (yaml.IsList()) {
    Json array = Json::array();
    for (const Yaml& item : yaml.Items()) array.push_back(ToJson(item));
    return array;
  }
  const auto text = yaml.As<std::string>();
  if (yaml.IsQuoted()) return text;
  // With exceptions off, text that is no JSON, such as 007, is merely discarded and so stays text.
  const Json parsed = Json::parse(text, nullptr, false);
  return parsed.is_number() || parsed.is_boolean() ? parsed : Json(text);
}

}  // namespace baker
