#include "engine/ui/text/Text3D.h"

#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// Its size on screen is not known and may change, so the glyphs are drawn for a large one.
constexpr float kPixelsPerEm = 96;

}  // namespace

void Text3D::Draw(DrawList& list) {
  if (size <= 0) return;
  block_.Set(text, {.size = size, .wrap = false}, {}, alignment);
  block_.Draw(list, {color}, kPixelsPerEm / size, GetNode()->WorldMatrix());
}

void Text3D::Describe(Fields& fields) {
  fields.Add("Text", text).Add("Size", size).Add("Color", color).Add("Align", alignment);
}

}  // namespace engine
