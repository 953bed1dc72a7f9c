#pragma once

#include <any>

#include "core/entity/JsonValues.h"
#include "engine/base/Handle.h"

/// What an announcement carries: nothing, a JSON value (an enumeration as its number), or any other
/// object, such as a colour or a pointer. A pointer to a node or component is held weakly.
class PropValue {
 public:
  PropValue() = default;
  PropValue(std::nullopt_t) {}
  PropValue(const char* text) : json_(text) {}
  PropValue(const std::optional<std::string>& text) {
    if (text) json_ = *text;
  }
  template <class T>
  PropValue(const engine::Handle<T>& handle) : PropValue(handle.Get()) {}
  template <class T>
  PropValue(T value) {
    if constexpr (kIsTrackedPointer<T>) {
      if (value) object_ = engine::Handle(value);
    } else if constexpr (std::is_pointer_v<T>) {
      if (value) object_ = value;
    } else if constexpr (std::constructible_from<engine::Json, T>) {
      json_ = std::move(value);
    } else {
      object_ = std::move(value);
    }
  }

  bool IsNull() const { return !object_.has_value() && (json_.is_null() || IsNoText(json_)); }
  /// Null for an object.
  const engine::Json& AsJson() const { return json_; }
  /// Nothing unless it is a text.
  std::optional<std::string> Text() const { return JsonAs<std::string>(json_); }

  /// `fallback` unless it holds a T.
  template <class T>
  T As(T fallback = {}) const {
    if constexpr (kIsTrackedPointer<T>) {
      const auto* handle = std::any_cast<engine::Handle<std::remove_pointer_t<T>>>(&object_);
      return handle ? handle->Get() : fallback;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                         std::same_as<T, std::string>) {
      return JsonAs<T>(json_).value_or(fallback);
    } else {
      const T* object = std::any_cast<T>(&object_);
      return object ? *object : fallback;
    }
  }

 private:
  template <class T>
  static constexpr bool kIsTrackedPointer =
      std::is_pointer_v<T>&& std::is_base_of_v<engine::Tracked, std::remove_pointer_t<T>>;

  engine::Json json_;
  std::any object_;
};
