#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/painting/Dye.h"

namespace engine {
namespace {

int Over255(int value) { return (value + 128 + ((value + 128) >> 8)) >> 8; }

/// One channel at a time, as the painter has always dyed.
Color32 DyedByHand(Color32 texel, Color32 paint, Color32 fabric) {
  const int weight = Over255(paint.a * fabric.a);
  const auto mix = [&](uint8_t from, uint8_t paintChannel, uint8_t fabricChannel) {
    return uint8_t(Over255(from * (255 - weight) + Over255(paintChannel * fabricChannel) * weight));
  };
  return {mix(texel.r, paint.r, fabric.r), mix(texel.g, paint.g, fabric.g),
          mix(texel.b, paint.b, fabric.b), texel.a};
}

// Every length, so that each width of lanes and each way of dyeing the last few is taken, over
// paint that is partly clear, as glitter is.
TEST(Dye, GivesEveryTexelWhatDyeingItAloneGivesAndSaysWhetherAnyChanged) {
  std::mt19937 random(7);
  const auto texel = [&](bool clear) {
    const auto channel = [&] { return uint8_t(random() % 256); };
    return Color32{channel(), channel(), channel(), clear ? uint8_t(0) : channel()};
  };
  for (size_t length = 0; length <= 40; ++length) {
    std::vector<Color32> texels, paint, fabric;
    for (size_t i = 0; i < length; ++i) {
      texels.push_back(texel(false));
      paint.push_back(texel(random() % 3 == 0));
      fabric.push_back(texel(false));
    }
    std::vector<Color32> expected;
    for (size_t i = 0; i < length; ++i)
      expected.push_back(DyedByHand(texels[i], paint[i], fabric[i]));
    const bool changes = expected != texels;

    EXPECT_EQ(Dye(texels, paint, fabric), changes) << length;
    EXPECT_EQ(texels, expected) << length;
    EXPECT_FALSE(Dye(std::span(texels).first(length / 2), std::vector<Color32>(length / 2),
                     std::span(fabric).first(length / 2)))
        << "clear paint, " << length;
    EXPECT_EQ(texels, expected) << length;
  }
}

}  // namespace
}  // namespace engine
