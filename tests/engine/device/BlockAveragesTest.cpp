// The reduction that every reader of picked pictures shares.
#include <gtest/gtest.h>

#include "engine/device/pictures/Pictures.h"

namespace engine {
namespace {

using gallery::BlockAverages;

TEST(BlockAveragesTest, AWholeRunAddsAsItsPixelsAddOneByOneInAnyOrder) {
  // Blocks that do not divide the picture, colour under every kind of alpha.
  const IVec2 size(37, 23), factor(4, 3);
  Bitmap picture(size.x, size.y);
  uint32_t noise = 7;
  for (Color32& texel : picture.Pixels()) {
    noise = noise * 1664525 + 1013904223;
    const uint8_t alpha = std::array<uint8_t, 4>{0, 255, 255, uint8_t(noise >> 8)}[noise >> 30];
    texel = {uint8_t(noise >> 24), uint8_t(noise >> 16), uint8_t(noise >> 4), alpha};
  }
  const auto run = [&](int y, int from, int count) {
    return std::span<const Color32>(&picture.At(from, y), count);
  };
  BlockAverages whole(size, factor), pieces(size, factor), alone(size, factor);
  for (int y = 0; y < size.y; ++y) {
    whole.Add(0, y, 1, run(y, 0, size.x));
    // Runs that start and end inside blocks.
    for (int x = 0; x < size.x; x += 5) pieces.Add(x, y, 1, run(y, x, std::min(5, size.x - x)));
    for (int x = size.x - 1; x >= 0; --x) alone.Add(x, y, 2, run(y, x, 1));
  }
  const Bitmap expected = alone.Picture();
  ASSERT_EQ(expected.Size(), IVec2(10, 8));
  EXPECT_TRUE(whole.Picture() == expected);
  EXPECT_TRUE(pieces.Picture() == expected);
}

}  // namespace
}  // namespace engine
