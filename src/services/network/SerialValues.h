#pragma once

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "services/network/SerialKinds.h"

// Single values to and from text, and from one type to another.
namespace serial {

/// A `char` is a character; the other small integers are numbers.
template <PrimitiveOrString T>
std::string ToText(const T& value) {
  if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else {
    return fmt::format("{}", value);
  }
}

/// Nothing unless the whole text is a T, which must be a primitive or a text. Blanks may surround a
/// number or a truth value.
template <class T>
std::optional<T> FromText([[maybe_unused]] std::string_view text) {
  if constexpr (std::same_as<T, std::string>) {
    return std::string(text);
  } else if constexpr (std::same_as<T, char>) {
    if (text.size() == 1) return text[0];
  } else if constexpr (std::same_as<T, bool>) {
    const std::string word = engine::ToLower(engine::Trim(text));
    if (word == "true" || word == "false") return word == "true";
  } else if constexpr (std::is_arithmetic_v<T>) {
    text = engine::Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    T number{};
    const auto read = std::from_chars(text.data(), end, number);
    if (read.ec == std::errc() && read.ptr == end) return number;
  }
  return std::nullopt;
}

/// Nothing when the value is null, or does not fit or convert. An enumeration is read by name or
/// number, a fraction rounds to the nearest whole number, and a described class takes the fields of
/// the same names.
template <class To, class From>
std::optional<To> Convert(const From& value) {
  if constexpr (std::same_as<To, From>) {
    return value;
  } else if constexpr (Nullable<From>) {
    return value ? Convert<To>(*value) : std::nullopt;
  } else if constexpr (Optional<To>) {
    return std::make_optional<To>(Convert<typename To::value_type>(value));
  } else if constexpr (engine::DescribedEnum<To>) {
    const std::string text = Convert<std::string>(value).value_or("");
    if (const auto number = FromText<std::underlying_type_t<To>>(text)) return To(*number);
    return engine::EnumFromName<To>(engine::Trim(text));
  } else if constexpr (engine::DescribedEnum<From> && std::same_as<To, std::string>) {
    return engine::EnumName(value);
  } else if constexpr (std::is_enum_v<From>) {
    return Convert<To>(std::underlying_type_t<From>(value));
  } else if constexpr (std::is_arithmetic_v<From> && std::same_as<To, bool>) {
    return value != 0;
  } else if constexpr (std::is_arithmetic_v<From> && std::is_arithmetic_v<To>) {
    // Through text, which refuses what is out of range.
    if constexpr (std::integral<To> && std::floating_point<From>) {
      return FromText<To>(fmt::format("{:.0f}", std::nearbyint(value) + 0));
    } else {
      return FromText<To>(ToText(+value));
    }
  } else if constexpr (PrimitiveOrString<From> && PrimitiveOrString<To>) {
    return FromText<To>(ToText(value));
  } else if constexpr (std::convertible_to<From, To>) {
    return To(value);
  } else if constexpr (boost::describe::has_describe_members<To>::value) {
    To result{};
    ForEachField(result, [&]<class Field>(std::string_view name, Field& field) {
      if constexpr (std::is_copy_assignable_v<Field>) {
        ForEachField(value, [&](std::string_view sourceName, const auto& source) {
          if (name == sourceName) field = Convert<Field>(source).value_or(Field{});
        });
      }
    });
    return result;
  } else {
    return std::nullopt;
  }
}

}  // namespace serial
