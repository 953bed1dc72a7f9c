#include "baker/data/Tables.h"

#include <fmt/format.h>

#include <cmath>

#include "core/config/IntegerColumns.h"
#include "core/storage/Cipher.h"

namespace baker {
namespace {

/// Whether `cell`, in the column `column` of `table`, holds a number that the game would cut.
bool IsCut(const std::string& table, const std::string& column, const Yaml& cell) {
  const auto integer = [&](const TableColumn& listed) {
    return listed.name == column && listed.IsIn(table);
  };
  if (std::ranges::none_of(kIntegerColumns, integer)) return false;
  const Json number = ToJson(cell);
  return number.is_number_float() && std::trunc(number.get<double>()) != number.get<double>();
}

/// A row is named by its line and ID, a key of a flat table by its line.
void CheckIntegerColumns(const std::string& table, const Yaml& root, Faults& faults) {
  if (!root.IsMap()) return;
  const auto refuse = [&](const std::string& where, const Yaml& cell) {
    faults.Add(fmt::format("{}: {} has a fraction, but it is read as a whole number", where,
                           cell.As<std::string>()));
  };
  for (const auto& [key, value] : root.Members()) {
    if (!value.IsList()) {
      if (IsCut(table, key, value)) {
        refuse(fmt::format("{}: key \"{}\"", value.Place(), key), value);
      }
      continue;
    }
    for (const Yaml& row : value.Items()) {
      if (!row.IsMap()) continue;
      for (const auto& [column, cell] : row.Members()) {
        if (!IsCut(table, column, cell)) continue;
        refuse(fmt::format("{}: row \"{}\", column \"{}\"", row.Place(),
                           row.Get<std::string>("ID", ""), column),
               cell);
      }
    }
  }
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
      const std::string name = file.lexically_relative(tables).replace_extension();
      const Yaml table = Yaml::Load(file);
      CheckIntegerColumns(name, table, faults);
      WriteTable(folders, name, ToJson(table));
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
