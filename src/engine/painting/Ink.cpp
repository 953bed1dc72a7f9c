#include "engine/painting/Ink.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace engine {
namespace {

constexpr int kOutlineSide = 128;
constexpr int kLongestPictureSide = 512;
constexpr int kFractionBits = 16;

/// Places that advance along a run, in texels with `kFractionBits` of fraction.
struct Walk {
  Walk(Vec2 start, Vec2 step, Vec2 scale)
      : place(start * scale * float(1 << kFractionBits)),
        step(glm::clamp(step, -1.f, 1.f) * scale * float(1 << kFractionBits)) {}

  /// Wraps round rather than overflowing.
  IVec2 Next() { return std::exchange(place, IVec2(glm::uvec2(place) + glm::uvec2(step))); }

  IVec2 place;
  IVec2 step;
};

std::vector<uint8_t> OutlineOf(const TexturePtr& shape, bool square) {
  std::vector<uint8_t> outline(kOutlineSide * kOutlineSide, 255);
  if (shape) {
    const Bitmap pixels = shape->Pixels().Resized(kOutlineSide, kOutlineSide);
    std::ranges::transform(pixels.Pixels(), outline.begin(), &Color32::a);
  } else if (!square) {
    for (int i = 0; i < std::ssize(outline); ++i) {
      const Vec2 place = (Vec2(i % kOutlineSide, i / kOutlineSide) + 0.5f) / (kOutlineSide / 2.f);
      outline[i] = 255 * (1 - glm::smoothstep(0.3f, 1.f, glm::length(place - 1.f)));
    }
  }
  return outline;
}

/// Blends all four channels at once; `share` runs from 0 to 256.
uint32_t Mix(uint32_t from, uint32_t to, uint32_t share) {
  constexpr uint32_t kEven = 0x00FF00FF;
  const uint32_t even = (from & kEven) * (256 - share) + (to & kEven) * share;
  const uint32_t odd = (from >> 8 & kEven) * (256 - share) + (to >> 8 & kEven) * share;
  return (even >> 8 & kEven) | (odd & ~kEven);
}

Color32 SampleBetween(const Bitmap& picture, IVec2 place) {
  place =
      glm::clamp(place - (1 << kFractionBits) / 2, IVec2(0), (picture.Size() - 1) << kFractionBits);
  const IVec2 low = place >> kFractionBits;
  const IVec2 high = glm::min(low + 1, picture.Size() - 1);
  const IVec2 share = place >> (kFractionBits - 8) & 255;
  const auto at = [&](int x, int y) { return std::bit_cast<uint32_t>(picture.At(x, y)); };
  return std::bit_cast<Color32>(Mix(Mix(at(low.x, low.y), at(high.x, low.y), share.x),
                                    Mix(at(low.x, high.y), at(high.x, high.y), share.x), share.y));
}

/// Samples of a stamp along a run, between the texels of the level that suits the dab's size.
auto StampSamples(const std::vector<Bitmap>& levels, const DabRun& run) {
  const Bitmap& level = *std::find_if(levels.begin(), levels.end() - 1, [&](const Bitmap& picture) {
    return glm::length(Vec2(run.step) * Vec2(picture.Size())) < 2;
  });
  return [&level, walk = Walk(run.start, run.step, level.Size())]() mutable {
    return SampleBetween(level, walk.Next());
  };
}

/// Samples of a repeating picture along a run, each the nearest texel. `dabToTiles` is as in
/// `Ink::SetTiling`.
auto TileSamples(const Bitmap& picture, const glm::mat3x2& dabToTiles, const DabRun& run) {
  // In copies, since the compiler must assume that writing a texel changes anything it reaches.
  Walk walk(glm::fract(dabToTiles * Vec3(Vec2(run.start), 1)), dabToTiles * Vec3(Vec2(run.step), 0),
            picture.Size());
  return [texels = picture.Pixels().data(), size = picture.Size(), walk]() mutable {
    const IVec2 at = walk.Next() >> kFractionBits & (size - 1);
    return texels[at.y * size.x + at.x];
  };
}

/// Calls `lay` with a function that gives the outline's strength, from 0 to 255, at each texel of
/// the walk in turn: that of its texel nearest the place. A walk along one of the outline's rows,
/// as over a flat surface seen square on, only looks along that row.
template <class Lay>
void WithStrengths(Walk walk, const uint8_t* outline, Lay lay) {
  if (walk.step.y == 0) {
    const uint8_t* row =
        outline + (walk.place.y >> kFractionBits & (kOutlineSide - 1)) * kOutlineSide;
    lay([row, x = unsigned(walk.place.x), step = unsigned(walk.step.x)]() mutable -> uint32_t {
      return row[int(std::exchange(x, x + step)) >> kFractionBits & (kOutlineSide - 1)];
    });
  } else {
    lay([&walk, outline]() -> uint32_t {
      const IVec2 at = walk.Next() >> kFractionBits & (kOutlineSide - 1);
      return outline[at.y * kOutlineSide + at.x];
    });
  }
}

/// Fills `paint` with what `sample` gives, its alpha scaled by what `strength` gives.
template <class Sample, class Strength>
void LayOutlined(std::span<Color32> paint, Sample sample, Strength strength) {
  for (Color32& texel : paint) {
    const uint32_t picked = std::bit_cast<uint32_t>(sample());
    const uint32_t alpha = (picked >> 24) * (strength() + 1) >> 8;
    texel = std::bit_cast<Color32>((picked & 0x00FFFFFF) | alpha << 24);
  }
}

}  // namespace

Ink::Ink(const Recipe& recipe) : recipe_(recipe), plain_(recipe.color.To32()) {
  const Bitmap none;
  const Bitmap& source = recipe.picture ? recipe.picture->Pixels() : none;
  const auto texels = source.Pixels();
  if (std::ranges::adjacent_find(texels, std::not_equal_to()) != texels.end()) {
    // Sides that are powers of two wrap by masking, and halve evenly.
    const auto side = [](unsigned length) {
      return std::min<int>(std::bit_ceil(length), kLongestPictureSide);
    };
    Bitmap& picture =
        levels_.emplace_back(source.Resized(side(source.Width()), side(source.Height())));
    if (recipe.color != Color::White()) {
      for (Color32& texel : picture.Pixels()) texel = (Color::From(texel) * recipe.color).To32();
    }
  } else if (!texels.empty()) {
    plain_ = (Color::From(texels[0]) * recipe.color).To32();
  }

  const bool stamp = !levels_.empty() && recipe.placement == Placement::Dab;
  while (stamp && std::min(levels_.back().Width(), levels_.back().Height()) > 16) {
    const Bitmap& last = levels_.back();
    levels_.push_back(last.Resized(last.Width() / 2, last.Height() / 2));
  }
  if (stamp) {
    for (Bitmap& level : levels_) level.BleedColour(1);
  }
  outline_ = OutlineOf(recipe.shape == recipe.picture ? nullptr : recipe.shape, stamp);
  if (levels_.empty()) {
    for (uint8_t& strength : outline_) strength = strength * plain_.a / 255;
  }
}

void Ink::Lay(const DabRun& run, IVec2 size, std::span<Color32> paint) const {
  // Just short of the side, so that rounding never wraps a dab's far edge round to its near one.
  const Walk outline(glm::clamp(Vec2(run.start), 0.f, 1.f) + 0.25f / kOutlineSide, run.step,
                     Vec2(kOutlineSide - 0.5f));
  WithStrengths(outline, outline_.data(), [&](auto strength) {
    if (levels_.empty()) {
      const uint32_t colour = std::bit_cast<uint32_t>(plain_) & 0x00FFFFFF;
      for (Color32& texel : paint) texel = std::bit_cast<Color32>(colour | strength() << 24);
    } else if (recipe_.placement == Placement::Dab) {
      LayOutlined(paint, StampSamples(levels_, run), strength);
    } else if (recipe_.placement == Placement::Tiled) {
      LayOutlined(paint, TileSamples(levels_.front(), dabToTiles_, run), strength);
    } else if (const Bitmap& picture = levels_.front(); picture.Size() == size) {
      LayOutlined(
          paint,
          [texel = &picture.At(run.texels.begin, run.texels.y)]() mutable { return *texel++; },
          strength);
    } else {
      Walk walk((Vec2(run.texels.begin, run.texels.y) + 0.5f) / Vec2(size), {1.f / size.x, 0},
                picture.Size());
      LayOutlined(
          paint, [&picture, walk]() mutable { return SampleBetween(picture, walk.Next()); },
          strength);
    }
  });

  float exposure = run.start.z;
  if (std::min(exposure, exposure + run.step.z * paint.size()) > 0.999f) return;
  for (Color32& texel : paint) {
    texel.a *= glm::clamp(exposure, 0.f, 1.f);
    exposure += run.step.z;
  }
}

}  // namespace engine
