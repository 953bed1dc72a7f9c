#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "core/config/IntegerColumns.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

// Reading configuration tables. Nothing here throws: what is absent or of no use reads as the
// fallback. A number reads as its text, and the text of a number as that number.

/// JSON null when `object` is no object or lacks the member; so it can always be walked as rows.
const engine::Json& MemberOf(const engine::Json& object, std::string_view name);

/// The first of `rows` whose "ID" is that text; or null.
const engine::Json* FindRow(const engine::Json& rows, std::string_view id);

std::optional<std::string> RowOptionalText(const engine::Json& row, std::string_view column);
std::string RowText(const engine::Json& row, std::string_view column,
                    std::string_view fallback = {});
int RowInt(const engine::Json& row, IntegerColumn column, int fallback = 0);
float RowFloat(const engine::Json& row, std::string_view column, float fallback = 0);

/// The typed records of one table, each built from its row on first use. A Record has a text `ID`
/// and a constructor from a row. Records never move, so pointers to them stay good.
template <class Record>
class RecordCache {
 public:
  /// `missText`, such as "LaceID Erro:", is logged in front of an ID that no row has.
  explicit RecordCache(std::string_view missText) : missText_(missText) {}

  /// Null, with a line in the log, when no row has that ID.
  Record* Get(const engine::Json& rows, std::string_view id) {
    Record* record = Find(rows, id);
    if (!record) engine::LogError("{}{}", missText_, id);
    return record;
  }

  /// As Get, but silent.
  Record* Find(const engine::Json& rows, std::string_view id) {
    for (Record& record : records_) {
      if (record.ID == id) return &record;
    }
    const engine::Json* row = FindRow(rows, id);
    return row ? &records_.emplace_back(*row) : nullptr;
  }

  /// Builds, in table order, every record that is not built yet.
  void BuildAll(const engine::Json& rows) {
    for (const engine::Json& row : rows) Find(rows, RowText(row, "ID"));
  }

  /// Those built so far, in the order of their building.
  std::deque<Record>& Records() { return records_; }

 private:
  std::string_view missText_;
  std::deque<Record> records_;
};
