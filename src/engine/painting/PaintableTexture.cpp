/*
 * Keeps two pictures at the component's size: the texture that is shown and painted, and the
 * fabric that it started from. Replace makes both; Fabric and ChartOf go through Current, which
 * runs Replace when there is no texture yet. The mask and the mesh's chart are worked out only on
 * request, and kept until something they depend on changes.
 */
#include "engine/painting/PaintableTexture.h"

#include "engine/painting/Chart.h"
#include "engine/painting/Materials.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

Bitmap PixelsAtSize(const TexturePtr& picture, IVec2 size) {
  if (!picture) return Bitmap(size.x, size.y, Color::White().To32());
  Bitmap pixels = picture->Pixels().Resized(size.x, size.y);
  picture->ReleaseDecoded();
  return pixels;
}

}  // namespace

void PaintableTexture::Replace(const TexturePtr& picture, Color tint, const TexturePtr& painting) {
  Require(width > 0 && height > 0, "a paintable texture needs a size");
  // Compared before the fabric is remade, while it still has the old size; a chart fits one size
  // only.
  if (fabric_.Size() != IVec2(width, height)) chart_ = nullptr;
  fabric_ = PixelsAtSize(picture, {width, height});
  if (tint != Color::White()) {
    for (Color32& texel : fabric_.Pixels()) texel = (Color::From(texel) * tint).To32();
  }
  maskApplied_ = false;
  texture_ = Texture::Create(painting ? PixelsAtSize(painting, {width, height}) : fabric_,
                             picture ? picture->name : "");
  if (const MaterialPtr material = FindMaterial(GetNode())) {
    material->SetTexture(kMainTexture, texture_);
  }
}

void PaintableTexture::SetMask(TexturePtr mask) {
  mask_ = std::move(mask);
  maskApplied_ = false;
}

const TexturePtr& PaintableTexture::Current() {
  if (!texture_) {
    const MaterialPtr material = FindMaterial(GetNode());
    Replace(material ? material->GetTexture() : nullptr);
  }
  return texture_;
}

const Bitmap& PaintableTexture::Fabric() {
  Current();
  if (!std::exchange(maskApplied_, true)) {
    const Bitmap mask = PixelsAtSize(mask_, fabric_.Size());
    for (size_t i = 0; i < mask.Pixels().size(); ++i) {
      // Alpha is overwritten, not multiplied, so a later mask needs no fresh fabric. Red 255 with
      // alpha 128 gives 128; a null mask reads as white and gives 255.
      fabric_.Pixels()[i].a = mask.Pixels()[i].r * mask.Pixels()[i].a / 255;
    }
  }
  return fabric_;
}

const Chart& PaintableTexture::ChartOf(const MeshPtr& mesh) {
  const IVec2 size = Current()->Size();
  if (!chart_ || chartedMesh_ != mesh) {
    chart_ = std::make_shared<Chart>(*mesh, size);
    chartedMesh_ = mesh;
  }
  return *chart_;
}

void PaintableTexture::Describe(Fields& fields) {
  fields.Add("Width", width).Add("Height", height).Add("Group", group);
}

}  // namespace engine
