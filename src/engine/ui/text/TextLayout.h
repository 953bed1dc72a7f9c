#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/text/TextShaping.h"

// Breaking shaped text into lines and fitting it into a box. Lengths are in the box's units.
namespace engine {

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

struct TextStyle {
  /// The em.
  float size = 32;
  /// The text shrinks as far as this to fit its box; 0 keeps it at `size`.
  float minSize = 0;
  bool wrap = true;
  /// From one baseline to the next, in ems.
  float lineHeight = 1.25f;

  bool operator==(const TextStyle&) const = default;
};

struct TextLine {
  /// Its glyphs, without the blanks at its end.
  size_t begin = 0, end = 0;
  float width = 0;
};

struct TextLayout {
  /// The em that was chosen.
  float size = 0;
  float lineHeight = 0;
  std::vector<TextLine> lines;
  Vec2 extent{0};
  /// False when the text is larger than its box or a word had to be cut in two.
  bool fits = true;
};

/// Takes the largest size at which the text fits, or else the smallest allowed.
TextLayout LayOutText(std::span<const ShapedGlyph> glyphs, const TextStyle& style, Vec2 box);

/// Where the line's baseline begins when the text is aligned in `box`.
Vec2 LineOrigin(const TextLayout& layout, size_t line, const Rect& box, Alignment alignment);

}  // namespace engine
