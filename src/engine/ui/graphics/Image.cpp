/*
 * Turns the node's rectangle, the sprite and the fill settings into quads and draws them in the
 * tint that the canvas passes.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/DrawQuads.h"

namespace engine {

std::vector<Quad> Image::Quads() const {
  Quad whole{LocalRect(), sprite ? sprite->Uv() : kWholeUv};
  // A sliced picture is shortened before it is sliced, so both end borders survive. Any other is
  // fitted first and cropped afterwards, so a half fill shows half the picture, unsqueezed.
  if (sprite && sprite->border != Edges(0) && fit == Fit::Stretch) {
    whole.place = FilledPart(whole.place, fillFrom, fillAmount);
    return SliceQuad(whole, sprite->Size(), sprite->border, spriteScale);
  }
  if (sprite) whole = FitQuad(whole, sprite->Size() * spriteScale, fit);
  return {CropQuad(whole, FilledPart(whole.place, fillFrom, fillAmount))};
}

void Image::Draw(DrawList& list, const UiPaint& paint, const Mat4& toWorld) {
  // Keeps an empty rectangle away from CropQuad, which divides by the size of the place.
  if (LocalRect().Empty() || fillAmount <= 0) return;
  const DrawStyle style{sprite ? sprite->texture : nullptr, Blend::Alpha, material};
  DrawQuads(list, Quads(), paint.tint, style, toWorld);
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Add("Sprite", sprite).Add("Material", material).Add("Fit", fit);
  fields.Add("SpriteScale", spriteScale).Add("FillAmount", fillAmount).Add("FillFrom", fillFrom);
}

}  // namespace engine
