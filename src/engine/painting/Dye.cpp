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

// Every function that takes or gives eight lanes is forced inline into the one built for AVX2, at
// every level of optimisation, so that no call passes them between code built two ways.
#pragma GCC diagnostic ignored "-Wpsabi"

/// Texels in 16 or 32 bytes, with every other channel of each in 16 bits, and in 64-bit parts. The
/// compiler turns these into SSE2, AVX2 or NEON.
template <size_t kWidth>
struct Vectors;
template <>
struct Vectors<4> {
  using Texels = uint32_t __attribute__((vector_size(16)));
  using Channels = uint16_t __attribute__((vector_size(16)));
  using Parts = uint64_t __attribute__((vector_size(16)));
};
template <>
struct Vectors<8> {
  using Texels = uint32_t __attribute__((vector_size(32)));
  using Channels = uint16_t __attribute__((vector_size(32)));
  using Parts = uint64_t __attribute__((vector_size(32)));
};

/// `kWidth` texels at a time.
template <size_t kWidth>
struct Lanes {
  using Texels = Vectors<kWidth>::Texels;
  using Channels = Vectors<kWidth>::Channels;

  [[gnu::always_inline]] static Channels RedBlue(Texels texels) { return Channels(texels) & 0xFF; }
  [[gnu::always_inline]] static Channels GreenAlpha(Texels texels) { return Channels(texels) >> 8; }

  /// Rounded to the nearest; `value` is at most 255 * 255. Where the processor has it, the high
  /// half of (value + 128) * 257 gives the same in one step.
  [[gnu::always_inline]] static Channels Over255(Channels value) {
    value += 128;
#ifdef __SSE2__
    if constexpr (kWidth == 4) {
      return Channels(_mm_mulhi_epu16(__m128i(value), _mm_set1_epi16(257)));
    }
#endif
    return (value + (value >> 8)) >> 8;
  }

  [[gnu::always_inline]] static Channels Mix(Channels from, Channels to, Texels weight) {
    return Over255(from * (255 - Channels(weight)) + to * Channels(weight));
  }

  [[gnu::always_inline]] static Texels Dyed(Texels texels, Texels paint, Texels fabric) {
    const Channels redBlue = Over255(RedBlue(paint) * RedBlue(fabric));
    const Channels greenAlpha = Over255(GreenAlpha(paint) * GreenAlpha(fabric));
    const Texels weight = Texels(greenAlpha) >> 16;
    return Texels(Mix(RedBlue(texels), redBlue, weight | weight << 16) |
                  Mix(GreenAlpha(texels), greenAlpha, weight) << 8);
  }

  /// No lane has any alpha. Tested in 64-bit parts, which SSE2 takes out of a register at once.
  [[gnu::always_inline]] static bool IsClear(Texels paint) {
    const auto alphas = typename Vectors<kWidth>::Parts(paint & 0xFF000000);
    uint64_t any = 0;
    for (size_t part = 0; part < kWidth / 2; ++part) any |= alphas[part];
    return any == 0;
  }

  [[gnu::always_inline]] static Texels Load(const Color32* first) {
    Texels texels;
    std::memcpy(&texels, first, sizeof texels);
    return texels;
  }

  /// Dyes the `kWidth` texels from `i` on, which were `before`, and adds what changed to
  /// `changes`. Paint without strength leaves the texels as they are; glitter is mostly such gaps.
  [[gnu::always_inline]] static void DyeSome(std::span<Color32> texels,
                                             std::span<const Color32> paint,
                                             std::span<const Color32> fabric, size_t i,
                                             Texels before, Texels& changes) {
    const Texels laid = Load(&paint[i]);
    if (IsClear(laid)) return;
    const Texels after = Dyed(before, laid, Load(&fabric[i]));
    std::memcpy(&texels[i].r, &after, sizeof after);
    changes |= before ^ after;
  }

  /// What `Dye` does, for spans of `kWidth` texels or more.
  [[gnu::always_inline]] static bool DyeAll(std::span<Color32> texels,
                                            std::span<const Color32> paint,
                                            std::span<const Color32> fabric) {
    Texels changes{};
    // The last few are dyed with the last `kWidth`, from what those were before any was dyed:
    // where the two overlap, that gives each texel again what it got the first time.
    const size_t count = texels.size(), last = count - kWidth;
    const Texels beforeLast = Load(&texels[last]);
    for (size_t i = 0; i + kWidth <= count; i += kWidth) {
      DyeSome(texels, paint, fabric, i, Load(&texels[i]), changes);
    }
    if (count % kWidth != 0) DyeSome(texels, paint, fabric, last, beforeLast, changes);
    uint32_t any = 0;
    for (size_t lane = 0; lane < kWidth; ++lane) any |= changes[lane];
    return any != 0;
  }
};

using Four = Lanes<4>;

#ifdef __x86_64__
/// Eight at a time, where the processor has AVX2.
[[gnu::target("avx2")]] bool DyeByEights(std::span<Color32> texels, std::span<const Color32> paint,
                                         std::span<const Color32> fabric) {
  return Lanes<8>::DyeAll(texels, paint, fabric);
}

const bool kHasAvx2 = __builtin_cpu_supports("avx2");
#endif

}  // namespace

bool Dye(std::span<Color32> texels, std::span<const Color32> paint,
         std::span<const Color32> fabric) {
  const size_t count = texels.size();
#ifdef __x86_64__
  if (count >= 8 && kHasAvx2) return DyeByEights(texels, paint, fabric);
#endif
  if (count >= 4) return Four::DyeAll(texels, paint, fabric);
  // Fewer than four at once too, in lanes padded with zeros, which stay so.
  const auto loadFew = [count](const Color32* first) {
    const auto texelAt = [&](size_t at) {
      return at < count ? std::bit_cast<uint32_t>(first[at]) : 0;
    };
    return Four::Texels{texelAt(0), texelAt(1), texelAt(2), 0};
  };
  const Four::Texels before = loadFew(texels.data());
  const Four::Texels after = Four::Dyed(before, loadFew(paint.data()), loadFew(fabric.data()));
  for (size_t lane = 0; lane < count; ++lane) texels[lane] = std::bit_cast<Color32>(after[lane]);
  const Four::Texels changes = before ^ after;
  return changes[0] | changes[1] | changes[2] | changes[3];
}

}  // namespace engine
