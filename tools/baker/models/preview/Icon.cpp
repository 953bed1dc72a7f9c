/*
 * Renders parts as an icon with a soft ink outline. RenderIcon frames and draws them, and Outlined
 * then spreads the picture's alpha into an ink layer and lays the picture on top.
 */
#include "baker/models/preview/Icon.h"

#include <algorithm>

#include "baker/common/Svg.h"
#include "baker/models/preview/Preview.h"

namespace baker {
namespace {

constexpr int kOutlineWidth = 3;
constexpr engine::Color32 kInk{0x4A, 0x25, 0x45, 0};

engine::Bitmap Outlined(const engine::Bitmap& picture) {
  // Filled with ink at zero alpha, so the loops need only raise alpha.
  engine::Bitmap outlined(picture.Width(), picture.Height(), kInk);
  // The border is skipped so that the stamp below stays within the bitmap.
  for (int y = kOutlineWidth; y < picture.Height() - kOutlineWidth; ++y)
    for (int x = kOutlineWidth; x < picture.Width() - kOutlineWidth; ++x) {
      if (picture.At(x, y).a == 0) continue;
      for (int dy = -kOutlineWidth; dy <= kOutlineWidth; ++dy)
        for (int dx = -kOutlineWidth; dx <= kOutlineWidth; ++dx) {
          // Coverage fades over the last pixel: an offset of (3, 0) gives .5, (2, 2) about .67 and
          // (3, 3) none.
          const float reach =
              std::clamp(kOutlineWidth + 0.5f - glm::length(vec2(dx, dy)), 0.f, 1.f);
          uint8_t& alpha = outlined.At(x + dx, y + dy).a;
          // Takes the strongest stamp; adding them would harden the soft edge.
          alpha = std::max(alpha, uint8_t(picture.At(x, y).a * reach));
        }
    }
  outlined.Draw(picture, 0, 0);
  return outlined;
}

}  // namespace

engine::Bitmap RenderIcon(std::span<const Part> parts, float yaw, float pitch, int size) {
  const View view{.size = {size, size}, .yaw = yaw, .pitch = pitch};
  // A margin of .04 leaves about 10 of 256 pixels a side, room for the outline. Below 75 pixels it
  // would be narrower than the outline.
  return Outlined(Render(parts, {}, Framing(parts, {}, view, .04f)));
}

Path WriteIcon(const Path& file, const engine::Bitmap& icon) {
  return WritePng(file, icon, {{"density", "2"}});
}

}  // namespace baker
