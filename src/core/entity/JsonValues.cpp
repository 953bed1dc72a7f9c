/*
 * Normalizes the JSON values that properties hold: whole numbers are stored as integers, null
 * removes a member, and a binary value marks a present one without text.
 */
#include "core/entity/JsonValues.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/Log.h"

using engine::Json;

// JSON text has no binary values, so nothing that is parsed can be taken for this one.
Json NoText() { return Json::binary({}); }

bool IsNoText(const Json& value) { return value.is_binary(); }

Json TextOrNoText(const std::optional<std::string>& text) { return text ? Json(*text) : NoText(); }

Json JsonNumber(double number) {
  constexpr double kLargestExact = 0x1p53;
  // Beyond 2^53 a double cannot hold every whole number, so it stays a double. So do NaN, which
  // equals nothing, and infinity.
  if (number != std::trunc(number) || std::abs(number) > kLargestExact) return number;
  return static_cast<int64_t>(number);
}

int SaturatedInt(double number) {
  // NaN passes through a clamp, so it is caught first. 3e9 gives 2147483647 and -2.7 gives -2.
  return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

void SetMember(Json& object, std::string_view name, Json value) {
  const std::string key(name);
  if (value.is_null()) {
    // `object` must be an object here; erasing a key that it lacks does nothing.
    object.erase(key);
  } else {
    object[key] = value.is_number_float() ? JsonNumber(value.get<double>()) : std::move(value);
  }
}

void LogWrongKind(std::string_view key, const Json& value) {
  engine::LogWarning("\"{}\" holds the wrong kind of value ({}); using its default", key,
                     value.type_name());
}
