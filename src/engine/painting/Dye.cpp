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
  using Halves = uint64_t __attribute__((vector_size(16)));
  const Halves alphas = Halves(paint & 0xFF000000);
  return (alphas[0] | alphas[1]) == 0;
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
  // The last few at once too, in lanes padded with zeros, which stay so: runs over cloth are short.
  if (const size_t rest = texels.size() - i; rest > 0) {
    const auto loadRest = [rest](const Color32* first) {
      const auto texelAt = [&](size_t at) {
        return at < rest ? std::bit_cast<uint32_t>(first[at]) : 0;
      };
      return Texels{texelAt(0), texelAt(1), texelAt(2), 0};
    };
    const Texels before = loadRest(&texels[i]);
    const Texels after = Dyed(before, loadRest(&paint[i]), loadRest(&fabric[i]));
    for (size_t lane = 0; lane < 3; ++lane) {
      if (lane < rest) texels[i + lane] = std::bit_cast<Color32>(after[lane]);
    }
    changes |= before ^ after;
  }
  return changes[0] | changes[1] | changes[2] | changes[3];
}

}  // namespace engine
