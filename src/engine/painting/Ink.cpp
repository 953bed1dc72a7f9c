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
  Walk walk(glm::clamp(Vec2(run.start), 0.f, 1.f) + 0.25f / kOutlineSide, run.step,
            Vec2(kOutlineSide - 0.5f));
  const auto nextStrength = [&walk, outline = outline_.data()]() -> uint32_t {
    const IVec2 at = walk.Next() >> kFractionBits & (kOutlineSide - 1);
    return outline[at.y * kOutlineSide + at.x];
  };

  if (levels_.empty()) {
    const uint32_t colour = std::bit_cast<uint32_t>(plain_) & 0x00FFFFFF;
    for (Color32& texel : paint) texel = std::bit_cast<Color32>(colour | nextStrength() << 24);
  } else {
    if (recipe_.placement == Placement::Dab) LayStamp(run, paint);
    if (recipe_.placement == Placement::Tiled) LayTiles(run, paint);
    if (recipe_.placement == Placement::Surface) LaySurface(run.texels, size, paint);
    for (Color32& texel : paint) texel.a = texel.a * (nextStrength() + 1) >> 8;
  }

  float exposure = run.start.z;
  if (std::min(exposure, exposure + run.step.z * paint.size()) > 0.999f) return;
  for (Color32& texel : paint) {
    texel.a *= glm::clamp(exposure, 0.f, 1.f);
    exposure += run.step.z;
  }
}

void Ink::LayStamp(const DabRun& run, std::span<Color32> paint) const {
  const auto level = std::find_if(levels_.begin(), levels_.end() - 1, [&](const Bitmap& picture) {
    return glm::length(Vec2(run.step) * Vec2(picture.Size())) < 2;
  });
  Walk walk(run.start, run.step, level->Size());
  for (Color32& texel : paint) texel = SampleBetween(*level, walk.Next());
}

void Ink::LayTiles(const DabRun& run, std::span<Color32> paint) const {
  const Bitmap& picture = levels_.front();
  Walk walk(glm::fract(dabToTiles_ * Vec3(Vec2(run.start), 1)),
            dabToTiles_ * Vec3(Vec2(run.step), 0), picture.Size());
  // In locals, since the compiler must assume that writing a texel changes any member.
  const Color32* texels = picture.Pixels().data();
  const IVec2 size = picture.Size();
  for (Color32& texel : paint) {
    const IVec2 at = walk.Next() >> kFractionBits & (size - 1);
    texel = texels[at.y * size.x + at.x];
  }
}

void Ink::LaySurface(const TexelRun& run, IVec2 size, std::span<Color32> paint) const {
  const Bitmap& picture = levels_.front();
  if (picture.Size() == size) {
    std::copy_n(&picture.At(run.begin, run.y), paint.size(), paint.begin());
  } else {
    Walk walk((Vec2(run.begin, run.y) + 0.5f) / Vec2(size), {1.f / size.x, 0}, picture.Size());
    for (Color32& texel : paint) texel = SampleBetween(picture, walk.Next());
  }
}

}  // namespace engine
