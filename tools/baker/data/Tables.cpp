#include "baker/data/Tables.h"

#include "core/storage/Cipher.h"

namespace baker {
namespace {

/// One language's files, one for each feature, joined into the game's message table.
Json ReadMessages(const Path& folder) {
  Json rows = Json::array();
  std::set<std::string> keys;
  for (const Path& file : ListFiles(folder, ".yaml")) {
    for (const auto& [key, text] : Yaml::Load(file).Members()) {
      if (!keys.insert(key).second) text.Refuse("the message " + key + " is defined twice");
      rows.push_back({{"ID", key}, {"Language", text.As<std::string>()}});
    }
  }
  return {{"all", rows}};
}

}  // namespace

void WriteTable(const Folders& folders, const std::string& name, const Json& table) {
  const std::string text = table.dump();
  WriteBytes(folders.Assets() / "Config" / (name + ".json"), text);
  WriteBytes(folders.Assets() / "Config" / (name + ".aka"), cipher::Encrypt(text));
}

void BakeTables(const Folders& folders, Faults& faults) {
  const Path tables = folders.content / "tables";
  for (const Path& file : ListFiles(tables, ".yaml")) {
    faults.Guard([&] {
      WriteTable(folders, file.lexically_relative(tables).replace_extension(),
                 ToJson(Yaml::Load(file)));
    });
  }
  for (const Path& language : std::filesystem::directory_iterator(folders.content / "languages")) {
    faults.Guard([&] {
      WriteTable(folders, "Language" / language.filename() / "MessageConfig",
                 ReadMessages(language));
    });
  }
  for (const Path& file : ListFiles(folders.content / "settings", ".yaml")) {
    faults.Guard([&] {
      WriteBytes(folders.Assets() / "Resources/Setting" / file.filename().replace_extension("json"),
                 ToJson(Yaml::Load(file)).dump());
    });
  }
}

}  // namespace baker
