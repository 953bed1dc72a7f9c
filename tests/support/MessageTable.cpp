/*
 * Reads a language's baked MessageConfig.json and turns the rows of its "all" list into a map from
 * ID to text.
 */
#include "support/MessageTable.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "support/Paths.h"

std::map<std::string, std::string> ReadMessageTable(Language language) {
  const auto file =
      BakedAssets() / "Config/Language" / engine::EnumName(language) / "MessageConfig.json";
  const engine::Json table = engine::Json::parse(engine::ReadFile(file).value());
  std::map<std::string, std::string> messages;
  // Where an ID occurs twice, the first row's text stays.
  for (const engine::Json& row : table.at("all"))
    messages.emplace(row.at("ID"), row.at("Language"));
  return messages;
}
