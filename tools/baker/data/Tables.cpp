#include "baker/data/Tables.h"

#include "core/storage/Cipher.h"

namespace baker {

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
  for (const Path& file : ListFiles(folders.content / "settings", ".yaml")) {
    faults.Guard([&] {
      WriteBytes(folders.Assets() / "Resources/Setting" / file.filename().replace_extension("json"),
                 ToJson(Yaml::Load(file)).dump());
    });
  }
}

}  // namespace baker
