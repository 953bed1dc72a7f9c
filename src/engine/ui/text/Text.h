#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Measurable.h"
#include "engine/ui/text/TextBlock.h"

namespace engine {

/// UTF-8 text in a node's rectangle. It wraps, and shrinks when it still does not fit. Fingers pass
/// through it unless it is made touchable. Lengths are in canvas units.
class Text : public Graphic, public Measurable {
 public:
  Text() { touchable = false; }

  std::string text;
  float size = 32;
  /// The least size that it shrinks to; `size` itself keeps it from shrinking.
  float minSize = 14;
  bool wrap = true;
  /// In multiples of the size.
  float lineHeight = 1.25f;
  Alignment alignment = Alignment::Centre;
  Color outlineColor = Color::Black();
  float outlineWidth = 0;
  Color shadowColor = Color::Clear();
  Vec2 shadowOffset{0, -3};
  /// Shows a bar behind the last character.
  bool caret = false;

  /// The size after shrinking.
  float ShownSize();
  /// It is larger than its rectangle, or a word is cut in two, even at its least size.
  bool Overflows();
  /// The characters that no font has.
  const std::string& MissingGlyphs();

  Vec2 PreferredSize(float width) override;
  void Draw(DrawList& list, const UiPaint& paint, const Mat4& toWorld) override;
  void Describe(Fields& fields) override;

 private:
  TextBlock& Block();

  TextBlock block_;
};

/// One line, with its path, for each running text from `root` down that overflows or lacks a glyph.
std::vector<std::string> FindTextFaults(Node& root);

}  // namespace engine
