#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

// Properties and player data are JSON values. Null stands for absence: setting it removes the key.

/// A value that is present and holds no text, such as "no garment chosen". It is never saved.
engine::Json NoText();
bool IsNoText(const engine::Json& value);
engine::Json TextOrNoText(const std::optional<std::string>& text);

/// Whole numbers become integers, so that they are written as 150 and not 150.0.
engine::Json JsonNumber(double number);
/// Towards zero, and no further than an int reaches.
int SaturatedInt(double number);

/// Replaces the member, or removes it when `value` is null.
void SetMember(engine::Json& object, std::string_view name, engine::Json value);

/// Nothing when the value is not of T's kind. T is bool, a number, an enumeration (held as its
/// number), std::string, std::optional<std::string> (a text or NoText) or Json (anything but null).
template <class T>
std::optional<T> JsonAs(const engine::Json& value) {
  if constexpr (std::same_as<T, engine::Json>) {
    if (!value.is_null()) return std::optional<T>(std::in_place, value);
  } else if constexpr (std::same_as<T, std::optional<std::string>>) {
    if (IsNoText(value)) return std::optional<T>(std::in_place);
    if (value.is_string()) return std::optional<T>(std::in_place, value.get<std::string>());
  } else if constexpr (std::same_as<T, std::string>) {
    if (value.is_string()) return value.get<T>();
  } else if constexpr (std::same_as<T, bool>) {
    if (value.is_boolean()) return value.get<T>();
  } else if constexpr (std::floating_point<T>) {
    if (value.is_number()) return value.get<T>();
  } else {
    static_assert(std::same_as<T, int> || std::is_enum_v<T>);
    if (value.is_number()) return static_cast<T>(SaturatedInt(value.get<double>()));
  }
  return std::nullopt;
}

/// What a getter answers with for a default of type T: a text literal asks for a std::string, and
/// std::nullopt for an optional one.
template <class T>
using ValueFor = std::conditional_t<
    std::same_as<T, std::nullopt_t>, std::optional<std::string>,
    std::conditional_t<std::same_as<T, const char*> || std::same_as<T, std::string_view>,
                       std::string, T>>;

void LogWrongKind(std::string_view key, const engine::Json& value);

/// The value held under `key`; `fallback` when it is null or, with a line in the log, of another
/// kind.
template <class T>
ValueFor<T> ValueOr(std::string_view key, const engine::Json& value, T fallback) {
  if (auto held = JsonAs<ValueFor<T>>(value)) return *std::move(held);
  if (!value.is_null() && !IsNoText(value)) LogWrongKind(key, value);
  return ValueFor<T>(std::move(fallback));
}
