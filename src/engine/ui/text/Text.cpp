/*
 * Passes a text component's public fields to its TextBlock, which shapes, lays out and draws them,
 * and lists the texts that cannot be shown in full. Drawing and the queries about size, fit and
 * missing glyphs go through Block(), so a changed field takes effect at the next such call and
 * needs no notification.
 */
#include "engine/ui/text/Text.h"

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/DrawQuads.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 3;

}  // namespace

TextBlock& Text::Block() {
  // Calling this often costs little, since Set returns early when nothing differs. The rectangle
  // is read again as well, so a resized node gets a new layout.
  block_.Set(text, {size, minSize, wrap, lineHeight}, LocalRect(), alignment);
  return block_;
}

float Text::ShownSize() { return Block().Layout().size; }
bool Text::Overflows() { return !Block().Layout().fits; }
const std::string& Text::MissingGlyphs() { return Block().Shaped().missing; }
Vec2 Text::PreferredSize(float width) { return Block().Measure(width); }

void Text::Draw(DrawList& list, const UiPaint& paint, const Mat4& toWorld) {
  // The outline and shadow follow only the tint's alpha: a red tint leaves a black outline black,
  // while an alpha of 0.5 halves theirs too.
  const Color fade = Color::White().WithAlpha(paint.tint.a);
  Block().Draw(list,
               {paint.tint, outlineColor * fade, outlineWidth, shadowColor * fade, shadowOffset},
               paint.pixelsPerUnit, toWorld);
  if (caret) {
    const float height = ShownSize();
    // EndPoint gives the bar's middle height, so at a shown size of 32 the bar starts 16 below it.
    const Quad bar{{block_.EndPoint() - Vec2(0, height / 2), {kCaretWidth, height}}, kWholeUv};
    DrawQuads(list, {&bar, 1}, paint.tint, {}, toWorld);
  }
}

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Add("Text", text).Add("Size", size).Add("MinSize", minSize).Add("Wrap", wrap);
  fields.Add("LineHeight", lineHeight).Add("Align", alignment);
  fields.Add("OutlineColor", outlineColor).Add("OutlineWidth", outlineWidth);
  fields.Add("ShadowColor", shadowColor).Add("ShadowOffset", shadowOffset);
}

std::vector<std::string> FindTextFaults(Node& root) {
  std::vector<std::string> faults;
  for (Text* text : root.GetAllInChildren<Text>()) {
    if (!text->IsRunning()) continue;
    if (text->Overflows()) {
      faults.push_back(fmt::format("{}: \"{}\" overflows", text->GetNode()->Path(), text->text));
    }
    if (!text->MissingGlyphs().empty()) {
      faults.push_back(
          fmt::format("{}: no font has \"{}\"", text->GetNode()->Path(), text->MissingGlyphs()));
    }
  }
  return faults;
}

}  // namespace engine
