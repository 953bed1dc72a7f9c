/*
 * Converts colours between float channels, bytes and hexadecimal text.
 */
#include "engine/base/Color.h"

#include <fmt/core.h>

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  // Five characters count as two-digit channels and then fail the length check.
  const size_t digits = text.size() > 4 ? 2 : 1;
  if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;
  // Starting at 1 makes a colour without alpha digits opaque.
  Vec4 channels(1);
  for (int i = 0; !text.empty(); ++i, text.remove_prefix(digits)) {
    unsigned value = 0;
    const char* end = text.data() + digits;
    if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
    // A single digit equals its doubled form: 8 / 15 is 0x88 / 255.
    channels[i] = value / (digits == 2 ? 255.f : 15.f);
  }
  return From(channels);
}

Color32 Color::To32() const {
  // Adding 0.5 makes the truncating casts round: 0.5 becomes 128.
  const Vec4 v = glm::clamp(ToVec4(), 0.f, 1.f) * 255.f + 0.5f;
  return {uint8_t(v.r), uint8_t(v.g), uint8_t(v.b), uint8_t(v.a)};
}

std::string Color::ToHex() const {
  const Color32 c = To32();
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

}  // namespace engine
