#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

/// One texel: sRGB with straight alpha.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color32&) const = default;
};

/// sRGB with straight alpha, each channel from 0 to 1. White by default.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static Color From(Vec4 v) { return {v.r, v.g, v.b, v.a}; }
  static Color From(Color32 c) { return From(Vec4(c.r, c.g, c.b, c.a) / 255.f); }
  /// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  Vec4 ToVec4() const { return {r, g, b, a}; }
  /// Clamps and rounds.
  Color32 To32() const;
  /// "RRGGBBAA", without the "#".
  std::string ToHex() const;
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  Color operator*(Color other) const { return From(ToVec4() * other.ToVec4()); }
  bool operator==(const Color&) const = default;
};

inline Color Mix(Color from, Color to, float t) {
  return Color::From(glm::mix(from.ToVec4(), to.ToVec4(), t));
}

}  // namespace engine
