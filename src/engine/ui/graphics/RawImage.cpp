/*
 * Draws a single quad with a texture or a plain colour, fitted to the node's rectangle.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/DrawQuads.h"

namespace engine {

void RawImage::Draw(DrawList& list, const UiPaint& paint, const Mat4& toWorld) {
  if (LocalRect().Empty()) return;
  // Only the part inside uv counts as the picture: half of a 200 wide texture fits as 100. Without
  // a texture, size 0 makes FitQuad keep the whole rectangle.
  const Vec2 size = texture ? Vec2(texture->Size()) * uv.size : Vec2(0);
  const Quad quad = FitQuad({LocalRect(), uv}, size, fit);
  DrawQuads(list, {&quad, 1}, paint.tint, {texture}, toWorld);
}

void RawImage::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Add("Texture", texture).Add("UvMin", uv.min).Add("UvSize", uv.size).Add("Fit", fit);
}

}  // namespace engine
