#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class FontFace;

enum class LineBreak { Never, Allowed, Forced };

/// Lengths are in ems, so one shaping serves every size.
struct ShapedGlyph {
  /// Null for a line feed and for a character that no face has: these draw nothing.
  const FontFace* face = nullptr;
  uint32_t id = 0;
  float advance = 0;
  Vec2 offset{0};
  /// A blank takes no room at the end of a line.
  bool blank = false;
  LineBreak breakAfter = LineBreak::Never;
};

struct ShapedText {
  std::vector<ShapedGlyph> glyphs;
  /// The characters that no face has, as UTF-8.
  std::string missing;
};

/// Chooses faces, glyphs and the places where a line may end, for left-to-right scripts.
ShapedText ShapeText(std::string_view utf8);

}  // namespace engine
