#include "engine/painting/Dye.h"

#include <algorithm>
#include <bit>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

/// Rounded to the nearest; `value` is at most 255 * 255. Where the processor has it, the high half
/// of (value + 128) * 257 gives the same in one step.
Channels Over255(Channels value) {
  value += 128;
#ifdef __SSE2__
  return Channels(_mm_mulhi_epu16(__m128i(value), _mm_set1_epi16(257)));
#else
  return (value + (value >> 8)) >> 8;
#endif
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
  const auto dyeFour = [&](size_t i, Texels before) {
    // Paint without strength leaves the texels as they are; glitter is mostly such gaps.
    const Texels laid = Load(&paint[i]);
    if (IsClear(laid)) return;
    const Texels after = Dyed(before, laid, Load(&fabric[i]));
    std::memcpy(&texels[i].r, &after, sizeof after);
    changes |= before ^ after;
  };
  const size_t count = texels.size();
  if (count >= kWidth) {
    // The last few are dyed as the last four, from what those were before any was dyed: where the
    // two overlap, that gives each texel again what it got the first time.
    const size_t lastFour = count - kWidth;
    const Texels beforeLastFour = Load(&texels[lastFour]);
    for (size_t i = 0; i + kWidth <= count; i += kWidth) dyeFour(i, Load(&texels[i]));
    if (count % kWidth != 0) dyeFour(lastFour, beforeLastFour);
    return changes[0] | changes[1] | changes[2] | changes[3];
  }
  // Fewer than four at once too, in lanes padded with zeros, which stay so.
  const auto loadFew = [count](const Color32* first) {
    const auto texelAt = [&](size_t at) {
      return at < count ? std::bit_cast<uint32_t>(first[at]) : 0;
    };
    return Texels{texelAt(0), texelAt(1), texelAt(2), 0};
  };
  const Texels before = loadFew(texels.data());
  const Texels after = Dyed(before, loadFew(paint.data()), loadFew(fabric.data()));
  for (size_t lane = 0; lane < count; ++lane) texels[lane] = std::bit_cast<Color32>(after[lane]);
  changes = before ^ after;
  return changes[0] | changes[1] | changes[2] | changes[3];
}

}  // namespace engine
