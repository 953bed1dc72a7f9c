#pragma once

#include "core/config/Table.h"
#include "core/entity/JsonValues.h"
#include "core/registry/Singleton.h"

/// Saved values that are JSON objects. Where a key is absent, or (with a line in the log) holds
/// something else, any use of it first saves an empty object there.
class JsonManager : public Singleton<JsonManager> {
 public:
  /// A copy: hand it to SetJsonData to save what was changed in it.
  engine::Json GetJsonData(std::string_view key) { return Stored(key); }
  void SetJsonData(std::string_view key, engine::Json values, bool noCall = false);

  /// One member, in the type of the default as with RoleData::GetRoleData.
  template <class T = engine::Json>
  ValueFor<T> GetJsonDataValue(std::string_view key, std::string_view propName,
                               T defaultValue = {}) {
    return GetJsonValue(Stored(key), propName, std::move(defaultValue));
  }
  /// Both save the whole object and announce it under `key`.
  void SetJsonDataValue(std::string_view key, std::string_view propName, engine::Json value,
                        bool noCall = false);
  void RemoveJsonDataValue(std::string_view key, std::string_view propName, bool noCall = false);

  // The same on a given object; nothing happens to what is no object.
  template <class T = engine::Json>
  static ValueFor<T> GetJsonValue(const engine::Json& jsonObj, std::string_view prop,
                                  T defaultValue = {}) {
    return ValueOr(prop, MemberOf(jsonObj, prop), std::move(defaultValue));
  }
  static void AddJsonValue(engine::Json& jsonObj, std::string_view prop, engine::Json val);
  static void RemoveJsonValue(engine::Json& jsonObj, std::string_view prop);

 private:
  /// Good until the next change of any saved value.
  const engine::Json& Stored(std::string_view key);
};
