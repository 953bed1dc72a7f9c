#include "engine/ui/graphics/Image.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/DrawQuads.h"

namespace engine {

void Image::SetNativeSize() {
  if (sprite) GetNode()->AddRect()->SetSize(sprite->Size());
}

std::vector<Quad> Image::Quads() const {
  const Rect box = LocalRect();
  if (!sprite) return {{box, kWholeUv}};
  if (sprite->border != Edges(0) && fit == Fit::Stretch) {
    return SliceQuad({box, sprite->Uv()}, sprite->Size(), sprite->border, spriteScale);
  }
  return {FitQuad({box, sprite->Uv()}, sprite->Size() * spriteScale, fit)};
}

void Image::Draw(DrawList& list, const UiPaint& paint, const Mat4& toWorld) {
  if (LocalRect().Empty()) return;
  std::vector<Quad> quads = Quads();
  if (fillAmount < 1 && !quads.empty()) {
    const Vec2 min = quads.front().place.min;
    CropQuads(quads, FilledPart({min, quads.back().place.Max() - min}, fillFrom, fillAmount));
  }
  const DrawStyle style{sprite ? sprite->texture : nullptr, Blend::Alpha, material};
  DrawQuads(list, quads, paint.tint, style, toWorld);
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Add("Sprite", sprite).Add("Material", material).Add("Fit", fit);
  fields.Add("SpriteScale", spriteScale).Add("FillAmount", fillAmount).Add("FillFrom", fillFrom);
}

}  // namespace engine
