#include "engine/painting/Dye.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "red must be a texel's lowest byte");

// Four texels at a time, with every other channel of each in 16 bits. The compiler turns these
// into SSE2 or NEON.
using Texels = uint32_t __attribute__((vector_size(16)));
using Channels = uint16_t __attribute__((vector_size(16)));
constexpr size_t kWidth = 4;

Channels RedBlue(Texels texels) { return Channels(texels) & 0xFF; }
Channels GreenAlpha(Texels texels) { return Channels(texels) >> 8; }

/// Rounded to the nearest.
Channels Over255(Channels value) {
  value += 128;
  return (value + (value >> 8)) >> 8;
}

Channels Mix(Channels from, Channels to, Texels weight) {
  return Over255(from * (255 - Channels(weight)) + to * Channels(weight));
}

[[gnu::always_inline]] inline Texels Dyed(Texels texels, Texels paint, Texels fabric) {
  const Channels redBlue = Over255(RedBlue(paint) * RedBlue(fabric));
  const Channels greenAlpha = Over255(GreenAlpha(paint) * GreenAlpha(fabric));
  const Texels weight = Texels(greenAlpha) >> 16;
  return Texels(Mix(RedBlue(texels), redBlue, weight | weight << 16) |
                Mix(GreenAlpha(texels), greenAlpha, weight) << 8);
}

bool IsClear(Texels paint) {
  uint64_t halves[2];
  std::memcpy(halves, &paint, sizeof halves);
  return ((halves[0] | halves[1]) & 0xFF000000'FF000000) == 0;
}

Texels Load(const Color32* first) {
  Texels texels;
  std::memcpy(&texels, first, sizeof texels);
  return texels;
}

}  // namespace

bool Dye(std::span<Color32> texels, std::span<const Color32> paint,
         std::span<const Color32> fabric) {
  Texels changes{};
  size_t i = 0;
  for (; i + kWidth <= texels.size(); i += kWidth) {
    // Paint without strength leaves the texels as they are; glitter is mostly such gaps.
    const Texels laid = Load(&paint[i]);
    if (IsClear(laid)) continue;
    const Texels before = Load(&texels[i]);
    const Texels after = Dyed(before, laid, Load(&fabric[i]));
    std::memcpy(&texels[i].r, &after, sizeof after);
    changes |= before ^ after;
  }
  for (; i < texels.size(); ++i) {
    const auto alone = [](Color32 texel) { return Texels{std::bit_cast<uint32_t>(texel)}; };
    const Texels after = Dyed(alone(texels[i]), alone(paint[i]), alone(fabric[i]));
    changes |= alone(texels[i]) ^ after;
    texels[i] = std::bit_cast<Color32>(after[0]);
  }
  return changes[0] | changes[1] | changes[2] | changes[3];
}

}  // namespace engine
