/*
 * Shrinks pictures by averaging blocks of pixels. Pixels are summed premultiplied in whatever
 * order they arrive, and `Picture` divides the sums at the end, colour by alpha and alpha by the
 * count of pixels, and puts the bottom row first.
 */
#include <algorithm>

#include "engine/device/pictures/Pictures.h"

namespace engine::gallery {

// Widened before multiplying, as the product of two large sides overflows an int.
bool IsTooLarge(IVec2 size) { return int64_t(size.x) * size.y > kMostPixels; }

IVec2 Fitted(IVec2 size, int maxSide) {
  const int side = std::max(size.x, size.y);
  if (side <= maxSide) return size;
  // At least 1, since a thin side can round to nothing: 5000 by 2 at 1000 gives 0.4.
  return glm::max(glm::round(Vec2(size) * float(maxSide) / float(side)), 1.f);
}

BlockAverages::BlockAverages(IVec2 source, IVec2 factor)
    : source_(source),
      factor_(factor),
      size_((source + factor - 1) / factor),
      sums_(size_t(size_.x) * size_.y) {}

void BlockAverages::Add(int x, int y, int step, std::span<const Color32> run) {
  Sum* row = &sums_[size_t(y / factor_.y) * size_.x];
  const auto add = [](Sum& sum, Color32 pixel) {
    // Premultiplied, so that hidden colour does not bleed in.
    if (pixel.a == 255) {
      sum.r += pixel.r;
      sum.g += pixel.g;
      sum.b += pixel.b;
    } else {
      sum.r += (pixel.r * pixel.a + 127) / 255;
      sum.g += (pixel.g * pixel.a + 127) / 255;
      sum.b += (pixel.b * pixel.a + 127) / 255;
    }
    sum.a += pixel.a;
  };
  if (step != 1) {
    for (const Color32 pixel : run) {
      add(row[x / factor_.x], pixel);
      x += step;
    }
    return;
  }
  // A block's part of the run at a time, with no division a pixel.
  for (size_t i = 0; i < run.size();) {
    const int block = x / factor_.x;
    // From x = 5 with blocks of 4, the first piece takes 2 * 4 - 5 = 3 pixels, up to the next
    // block's edge.
    const size_t end = std::min(run.size(), i + size_t((block + 1) * factor_.x - x));
    Sum& sum = row[block];
    x += int(end - i);
    for (; i < end; ++i) add(sum, run[i]);
  }
}

Bitmap BlockAverages::Picture() const {
  Bitmap picture(size_.x, size_.y);
  for (int y = 0; y < size_.y; ++y) {
    for (int x = 0; x < size_.x; ++x) {
      const Sum& sum = sums_[size_t(y) * size_.x + x];
      // Without alpha there is no colour to recover, and the division below would be by zero.
      if (sum.a == 0) continue;
      // The last block may be short: 10 pixels in blocks of 4 leave 2, and counting 4 would make
      // the edge fade.
      const IVec2 block = glm::min(source_ - IVec2(x, y) * factor_, factor_);
      const uint64_t count = uint64_t(block.x) * block.y;
      const auto colour = [&](uint32_t part) {
        return uint8_t(std::min<uint64_t>((uint64_t(part) * 255 + sum.a / 2) / sum.a, 255));
      };
      picture.At(x, size_.y - 1 - y) = {colour(sum.r), colour(sum.g), colour(sum.b),
                                        uint8_t((sum.a + count / 2) / count)};
    }
  }
  return picture;
}

}  // namespace engine::gallery
