#include "baker/data/Tables.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "core/config/IntegerColumns.h"
#include "core/storage/Cipher.h"
#include "engine/base/Strings.h"

namespace baker {
namespace {

/// What keeps the game from reading `cell`, in the column `column` of `table`, as the whole number
/// that it holds; nothing for a column that is not read as one, and for an empty cell. A row is
/// read by RowInt, which also reads the text of a whole number; a key of a flat table takes no
/// text.
std::optional<std::string> Misread(const std::string& table, const std::string& column,
                                   const Yaml& cell, bool inRow) {
  const auto integer = [&](const TableColumn& listed) {
    return listed.name == column && listed.IsIn(table);
  };
  if (std::ranges::none_of(kIntegerColumns, integer)) return std::nullopt;
  const Json value = ToJson(cell);
  if (value.is_null()) return std::nullopt;
  if (value.is_number()) {
    if (std::trunc(value.get<double>()) == value.get<double>()) return std::nullopt;
    return fmt::format("{} has a fraction, but it is read as a whole number",
                       cell.As<std::string>());
  }
  if (!value.is_string()) {
    return fmt::format("{} is not a number, but it is read as a whole number", value.dump());
  }
  if (!inRow) return fmt::format("{} is text, but it is read as a whole number", value.dump());
  if (engine::ParseInt(value.get<std::string>())) return std::nullopt;
  return fmt::format("{} is text that does not read as a whole number", value.dump());
}

/// A row is named by its line and ID, a key of a flat table by its line.
void CheckIntegerColumns(const std::string& table, const Yaml& root, Faults& faults) {
  if (!root.IsMap()) return;
  for (const auto& [key, value] : root.Members()) {
    if (!value.IsList()) {
      if (const auto problem = Misread(table, key, value, false)) {
        faults.Add(fmt::format("{}: key \"{}\": {}", value.Place(), key, *problem));
      }
      continue;
    }
    for (const Yaml& row : value.Items()) {
      if (!row.IsMap()) continue;
      for (const auto& [column, cell] : row.Members()) {
        if (const auto problem = Misread(table, column, cell, true)) {
          faults.Add(fmt::format("{}: row \"{}\", column \"{}\": {}", row.Place(),
                                 row.Get<std::string>("ID", ""), column, *problem));
        }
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
