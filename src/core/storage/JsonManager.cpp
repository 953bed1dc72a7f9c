/*
 * Edits JSON objects kept among RoleData's saved values. A change copies the object, alters the
 * copy and saves it whole, and a removal is a change to null. Even a read can save and announce,
 * since Stored puts an empty object where none is.
 */
#include "core/storage/JsonManager.h"

#include "core/storage/RoleData.h"

using engine::Json;

void JsonManager::SetJsonData(std::string_view key, Json values, bool noCall) {
  SC::GetC<RoleData>()->SetRoleData(key, std::move(values), noCall);
}

void JsonManager::SetJsonDataValue(std::string_view key, std::string_view propName, Json value,
                                   bool noCall) {
  Json object = GetJsonData(key);
  AddJsonValue(object, propName, std::move(value));
  SetJsonData(key, std::move(object), noCall);
}

void JsonManager::RemoveJsonDataValue(std::string_view key, std::string_view propName,
                                      bool noCall) {
  SetJsonDataValue(key, propName, nullptr, noCall);
}

void JsonManager::AddJsonValue(Json& jsonObj, std::string_view prop, Json val) {
  if (jsonObj.is_object()) SetMember(jsonObj, prop, IsNoText(val) ? Json() : std::move(val));
}

void JsonManager::RemoveJsonValue(Json& jsonObj, std::string_view prop) {
  AddJsonValue(jsonObj, prop, nullptr);
}

const Json& JsonManager::Stored(std::string_view key) {
  const Json& saved = SC::GetC<RoleData>()->storeProp;
  if (const Json& held = MemberOf(saved, key); !held.is_object()) {
    if (!held.is_null()) LogWrongKind(key, held);
    SetJsonData(key, Json::object());
  }
  // Looked up again, because saving the empty object changes `saved` and `held` may no longer
  // refer to a live value.
  return MemberOf(saved, key);
}
