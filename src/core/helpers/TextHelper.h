#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

/// Reading and writing small texts; a part of CHelper.
class TextHelper {
 public:
  /// "r,g,b" or "r,g,b,a", from 0 to 255 or with `RGBA01` to 1. White for anything else.
  static engine::Color GetColorFromStr(std::string_view str, bool RGBA01 = false);
  /// "a", which is a to a, or "a", the separator and "b". Nothing, and a line in the log,
  /// otherwise.
  static std::optional<std::pair<int, int>> ParseRange(std::string_view text, char separator);

  static int GetInt(std::string_view str) { return TryToInt(str, 0); }
  static float GetValueFT(std::string_view sData) { return TryToFloat(sData, 0); }
  static int TryToInt(std::string_view str, int defaultValue);
  static int64_t TryToLong(std::string_view str, int64_t defaultValue);
  static float TryToFloat(std::string_view str, float defaultValue);

  // Vectors are numbers joined by ",", and lists of them are joined by ";". Parentheses and quotes
  // are ignored, a part that is no number is 0, and a wrong count of parts gives the zero vector.
  /// Three parts, or two for x and z.
  static engine::Vec3 GetVecFromStr(std::string_view str);
  static engine::Vec2 GetVec2FromStr(std::string_view str);
  /// The first three of three or more parts.
  static engine::Vec3 GetVec3FromStr(std::string_view str);
  /// The x and z of each entry, as GetVecFromStr reads it.
  static std::vector<engine::Vec2> GetVecListFromStr(std::string_view str);
  /// Empty entries are skipped; the second form exchanges x and y.
  static std::vector<engine::Vec2> StrToArray(std::string_view str);
  static std::vector<engine::Vec2> StrToArrayOpposite(std::string_view str);

  static std::string GetVec3Str(engine::Vec3 vec3);
  /// Cut to whole numbers.
  static std::string GetStringFromVec2(engine::Vec2 vec2);
  static std::string GetStrFromListVec(const std::vector<engine::Vec2>& vecList);
  /// Every element followed by `fuhao`, the last one too.
  static std::string GetStringForListString(const std::vector<std::string>& list,
                                            std::string_view fuhao);
  /// One line for each row, without separators.
  static std::string GetStringForIntZu(const std::vector<std::vector<int>>& zu);
  template <class... Args>
  static std::string StringBuilder(const Args&... args) {
    return (std::string() + ... + fmt::format("{}", args));
  }
  /// Puts `param` in place of "{0}", "{1}" and so on; a brace itself is written twice. A pattern
  /// that does not fit its parameters is logged and comes back as it is.
  static std::string Format(std::string_view pattern, const std::vector<std::string>& param);

  /// Without the blanks around it, and then without one character of each symbol at its ends.
  static std::string GetTrim(std::string_view str, std::string_view symbolStart,
                             std::string_view symbolEnd);
  /// What follows the last "/" or "\"; empty when there is neither.
  static std::string GetFileName(std::string_view fullpath);
  /// Neither may be empty or hold a space; the log tells which does.
  static bool IsNamePasswordCorrect(std::string_view name, std::string_view password);
};
