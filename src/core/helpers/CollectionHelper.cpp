/*
 * Reads and writes members of JSON objects and finds table rows by ID, either as text or as a
 * number.
 */
#include "core/helpers/CollectionHelper.h"

#include "core/config/Table.h"
#include "core/entity/JsonValues.h"

using engine::Json;

Json& CollectionHelper::AddJsonValue(Json& jsonObj, std::string_view prop, Json val) {
  if (jsonObj.is_null()) jsonObj = Json::object();
  SetMember(jsonObj, prop, std::move(val));
  return jsonObj;
}

Json CollectionHelper::GetJsonValue(const Json& jsonObj, std::string_view prop, Json defaultValue) {
  return ValueOr(prop, MemberOf(jsonObj, prop), std::move(defaultValue));
}

const Json* CollectionHelper::GetDataByID(const Json& jsonArray, std::string_view id) {
  return FindRow(jsonArray, id);
}

const Json* CollectionHelper::GetConfigDataFromID(int id, const Json& config) {
  for (const Json& row : config) {
    // The pointer leads into `config`, so it is good only while that list lives unchanged.
    if (MemberOf(row, "ID") == id) return &row;
  }
  return nullptr;
}
