#pragma once

#include <map>
#include <set>

#include "baker/common/Yaml.h"

namespace baker {

/// A table's row, or the whole of a flat table.
struct Row {
  /// The table's path below content/tables/, without its extension.
  std::string table;
  /// The list that holds the row, such as "all"; empty for a flat table.
  std::string section;
  Yaml values;
};

/// Every row of every table, and the names that a row can refer to.
class Catalogue {
 public:
  explicit Catalogue(const Folders& folders);

  const std::vector<Row>& Rows() const { return rows_; }

  /// `kind` is "picture", "template", "sound", "message", "placement" (a camera state that every
  /// character's list of placements holds), or "Table/section" for a row's ID.
  bool Has(const std::string& kind, const std::string& name) const;

 private:
  void AddTable(const std::string& name, const Yaml& table);

  std::vector<Row> rows_;
  std::map<std::string, std::set<std::string>> names_;
};

}  // namespace baker
