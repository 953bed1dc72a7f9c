#include "engine/ui/text/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

/// How far the baseline lies below the middle of a line, in ems: capitals and ideographs look
/// centred.
constexpr float kBaselineDrop = 0.36f;
/// Forgives rounding in a box that was sized from this very text.
constexpr float kTolerance = 0.05f;

/// Where the line that starts at `begin` ends. A line holds at least one glyph.
size_t LineEnd(std::span<const ShapedGlyph> glyphs, size_t begin, float ems, bool& cutWord) {
  size_t lastBreak = begin;
  float width = 0;
  for (size_t i = begin; i < glyphs.size(); ++i) {
    width += glyphs[i].advance;
    if (width > ems && !glyphs[i].blank && glyphs[i].advance > 0 && i > begin) {
      if (lastBreak > begin) return lastBreak;
      cutWord = true;
      return i;
    }
    if (glyphs[i].breakAfter == LineBreak::Forced) return i + 1;
    if (glyphs[i].breakAfter == LineBreak::Allowed) lastBreak = i + 1;
  }
  return glyphs.size();
}

TextLayout LayOutAt(std::span<const ShapedGlyph> glyphs, const TextStyle& style, float size,
                    Vec2 box) {
  TextLayout layout{.size = size, .lineHeight = size * style.lineHeight};
  const float ems = style.wrap ? (box.x + kTolerance) / size : kUnbounded;
  bool cutWord = false;
  for (size_t begin = 0, next = 0; begin < glyphs.size(); begin = next) {
    next = LineEnd(glyphs, begin, ems, cutWord);
    TextLine line{begin, next};
    while (line.end > begin && glyphs[line.end - 1].blank) --line.end;
    for (size_t i = begin; i < line.end; ++i) line.width += glyphs[i].advance * size;
    layout.extent.x = std::max(layout.extent.x, line.width);
    layout.lines.push_back(line);
  }
  layout.extent.y = layout.lineHeight * layout.lines.size();
  // The room above the first line and below the last holds no ink.
  const float inkHeight = layout.extent.y - (layout.lineHeight - size);
  layout.fits = glyphs.empty() || (!cutWord && layout.extent.x <= box.x + kTolerance &&
                                   inkHeight <= box.y + kTolerance);
  return layout;
}

}  // namespace

TextLayout LayOutText(std::span<const ShapedGlyph> glyphs, const TextStyle& style, Vec2 box) {
  const float smallest = style.minSize > 0 ? style.minSize : style.size;
  TextLayout layout = LayOutAt(glyphs, style, style.size, box);
  while (!layout.fits && layout.size > smallest) {
    layout = LayOutAt(glyphs, style, std::max(layout.size - 1, smallest), box);
  }
  return layout;
}

Vec2 LineOrigin(const TextLayout& layout, size_t line, const Rect& box, Alignment alignment) {
  const Vec2 share = LeadingShare(alignment);
  const float top = box.Max().y - (box.size.y - layout.extent.y) * share.y;
  return {box.min.x + (box.size.x - layout.lines[line].width) * share.x,
          top - (line + 0.5f) * layout.lineHeight - kBaselineDrop * layout.size};
}

}  // namespace engine
