/*
 * Lays a band cut from the photo over the background and then the icon on top, copying pixels
 * whole without blending.
 */
#include "gallery/ranking/SharePicture.h"

using engine::Bitmap;
using engine::IVec2;

namespace {

constexpr float kLeastIconAlpha = 0.55f;

/// Copies the pixels of at least `leastAlpha`.
void Paste(Bitmap& target, const Bitmap& source, IVec2 corner, float leastAlpha) {
  // Clips to the target: a corner at x = -10 starts with the source's column 10.
  const IVec2 first = glm::max(corner, IVec2(0));
  const IVec2 end = glm::min(corner + source.Size(), target.Size());
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const engine::Color32 pixel = source.At(x - corner.x, y - corner.y);
      // At 0.55 the limit is 140.25, so alpha 141 is copied and 140 is not; 0 copies everything.
      if (pixel.a >= leastAlpha * 255) target.At(x, y) = pixel;
    }
  }
}

}  // namespace

Bitmap ComposeSharePicture(Bitmap background, const Bitmap& photo, const Bitmap& icon,
                           const ShareLayout& layout) {
  const IVec2 size = glm::min(photo.Size(), layout.largestBand);
  // Centred across, and taken from the end with the highest y: a 1000 x 1600 photo with a largest
  // band of 800 x 600 is cut at (100, 1000).
  const Bitmap band = photo.Cropped({(photo.Width() - size.x) / 2, photo.Height() - size.y}, size);
  Paste(background, band, {(background.Width() - size.x) / 2, layout.bandY}, 0);
  Paste(background, icon, layout.iconCorner, kLeastIconAlpha);
  return background;
}
