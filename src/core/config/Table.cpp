/*
 * Looks up rows and cells of JSON tables, with MemberOf turning an absent cell into null so that
 * the readers built on it need no check of their own.
 */
#include "core/config/Table.h"

#include "core/entity/JsonValues.h"
#include "engine/base/Strings.h"

using engine::Json;

const Json& MemberOf(const Json& object, std::string_view name) {
  // Static, because callers receive a reference that must outlive the call.
  static const Json kNull;
  const auto found = object.find(name);
  return found == object.end() ? kNull : *found;
}

const Json* FindRow(const Json& rows, std::string_view id) {
  for (const Json& row : rows) {
    // Only a string matches: a row whose ID is the number 5 is not found by "5".
    const auto* rowID = MemberOf(row, "ID").get_ptr<const std::string*>();
    if (rowID && *rowID == id) return &row;
  }
  return nullptr;
}

std::optional<std::string> RowOptionalText(const Json& row, std::string_view column) {
  const Json& value = MemberOf(row, column);
  if (value.is_string()) return value.get<std::string>();
  // The number 150 reads as "150" and true as "true"; null, lists and objects read as nothing.
  if (value.is_number() || value.is_boolean()) return value.dump();
  return std::nullopt;
}

std::string RowText(const Json& row, std::string_view column, std::string_view fallback) {
  return RowOptionalText(row, column).value_or(std::string(fallback));
}

int RowInt(const Json& row, IntegerColumn column, int fallback) {
  const Json& value = MemberOf(row, column.Name());
  // A number goes through JsonAs, which cuts 2.9 to 2 and stops at the limits of int; a truth
  // value gives the fallback.
  return (value.is_string() ? engine::ParseInt(value.get<std::string>()) : JsonAs<int>(value))
      .value_or(fallback);
}

float RowFloat(const Json& row, std::string_view column, float fallback) {
  const Json& value = MemberOf(row, column);
  return (value.is_string() ? engine::ParseFloat(value.get<std::string>()) : JsonAs<float>(value))
      .value_or(fallback);
}
