#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"

/// JSON objects, lists and maps; a part of CHelper.
class CollectionHelper {
 public:
  /// Sets the member, or removes it for null. A null `jsonObj` becomes an object first.
  static engine::Json& AddJsonValue(engine::Json& jsonObj, std::string_view prop, engine::Json val);
  static engine::Json GetJsonValue(const engine::Json& jsonObj, std::string_view prop,
                                   engine::Json defaultValue = {});
  /// The first row whose "ID" is that text, and that number; or null.
  static const engine::Json* GetDataByID(const engine::Json& jsonArray, std::string_view id);
  static const engine::Json* GetConfigDataFromID(int id, const engine::Json& config);

  /// Without `repeat`, only when the list does not hold it yet.
  template <class T>
  static void AddToList(std::vector<T>& objList, const std::type_identity_t<T>& obj,
                        bool repeat = false) {
    if (repeat || std::ranges::find(objList, obj) == objList.end()) objList.push_back(obj);
  }
  /// An empty key is never stored and never found.
  template <class Map>
  static void AddValueToDic(Map& dic, const std::string& key, typename Map::mapped_type value) {
    if (!key.empty()) dic.insert_or_assign(key, std::move(value));
  }
  template <class Map>
  static const typename Map::mapped_type* GetDicValue(const Map& dic, const std::string& key) {
    const auto found = key.empty() ? dic.end() : dic.find(key);
    return found == dic.end() ? nullptr : &found->second;
  }
  template <class T>
  static std::vector<T> CopyZuValue(const std::vector<T>& shuzu) {
    return shuzu;
  }
  template <class T>
  static T SetValue(const std::optional<T>& values, T defaultValue) {
    return values.value_or(std::move(defaultValue));
  }
};
