#include "engine/painting/Ink.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace engine {
namespace {

constexpr int kOutlineSide = 128;
constexpr int kLongestPictureSide = 512;
constexpr int kFractionBits = 16;
constexpr size_t kShortRun = 16;
/// Texels added to each row of a repeating picture. Rows whose length is a power of two all start
/// in the same few sets of the processor's cache, so that a dab's rows keep pushing one another
/// out.
constexpr int kTileRowSlack = 16;

/// Places that advance along a run, in texels with `kFractionBits` of fraction.
struct Walk {
  Walk(Vec2 start, Vec2 step, Vec2 scale)
      : place(start * scale * float(1 << kFractionBits)),
        step(glm::clamp(step, -1.f, 1.f) * scale * float(1 << kFractionBits)) {}

  /// Wraps round rather than overflowing.
  IVec2 Next() { return std::exchange(place, IVec2(glm::uvec2(place) + glm::uvec2(step))); }
  /// Only the column of the next place's texel, for a walk that keeps to a row.
  int NextColumn() {
    return std::exchange(place.x, int(unsigned(place.x) + unsigned(step.x))) >> kFractionBits;
  }
  /// Moves on by `count` places at once, exactly as that many calls of `Next` would.
  void Skip(size_t count) { place = IVec2(glm::uvec2(place) + glm::uvec2(step) * unsigned(count)); }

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

/// Of each row of `outline`, and then of all of it: the first and last column that have some
/// strength, or (kOutlineSide, -1) where none has.
std::vector<IVec2> ColumnsWithStrength(const std::vector<uint8_t>& outline) {
  std::vector<IVec2> columns(kOutlineSide + 1, IVec2(kOutlineSide, -1));
  for (int i = 0; i < std::ssize(outline); ++i) {
    if (outline[i] == 0) continue;
    for (IVec2* reach : {&columns[i / kOutlineSide], &columns.back()}) {
      *reach = {std::min(reach->x, i % kOutlineSide), std::max(reach->y, i % kOutlineSide)};
    }
  }
  return columns;
}

/// How far from the middle a place may be whose nearest texel of `outline` has some strength.
float ReachOf(const std::vector<uint8_t>& outline) {
  float reach = 0;
  for (int i = 0; i < std::ssize(outline); ++i) {
    if (outline[i] == 0) continue;
    const Vec2 centre = (Vec2(i % kOutlineSide, i / kOutlineSide) + 0.5f) / float(kOutlineSide);
    reach = std::max(reach, glm::length(centre - 0.5f));
  }
  // A place takes a texel whose centre lies less than a texel away along each axis.
  return reach + std::sqrt(2.f) / kOutlineSide;
}

/// Rounded towards minus infinity; `divisor` is positive.
int FloorDivided(int value, int divisor) {
  return value >= 0 ? value / divisor : -((divisor - 1 - value) / divisor);
}

/// Which of `count` places, from `start` on by `step`, lie in the outline's texels `texels.x` to
/// `texels.y` along one axis: from the first to just before the second returned. Places are in
/// texels with `kFractionBits` of fraction. All of them when the places leave the outline on the
/// way, since they would then wrap round.
[[gnu::always_inline]] inline std::pair<int, int> PlacesWithin(int start, int step, IVec2 texels,
                                                               int count) {
  constexpr int64_t kSide = int64_t(kOutlineSide) << kFractionBits;
  const int64_t end = start + int64_t(step) * (count - 1);
  if (std::min<int64_t>(start, end) < 0 || std::max<int64_t>(start, end) >= kSide) {
    return {0, count};
  }
  // Within the outline, so that nothing below overflows.
  int low = texels.x << kFractionBits;
  int high = ((texels.y + 1) << kFractionBits) - 1;
  if (step == 0) return {0, start >= low && start <= high ? count : 0};
  if (step < 0) {
    // Mirrored, so that the places advance.
    start = -start;
    step = -step;
    low = -std::exchange(high, -low);
  }
  const int first = std::clamp(-FloorDivided(start - low, step), 0, count);
  return {first, std::clamp(FloorDivided(high - start, step) + 1, first, count)};
}

/// The texels of a run of `count` that the outline can give strength, from the first to just
/// before the second returned; `walk` gives their places in the outline. `columns` is what
/// `ColumnsWithStrength` found, and `rows` the first and last row with some strength.
std::pair<size_t, size_t> TexelsInReach(const Walk& walk, size_t count,
                                        std::span<const IVec2> columns, IVec2 rows) {
  // Along a row, that row's own reach holds, whether or not its places wrap round.
  const int row = walk.place.y >> kFractionBits & (kOutlineSide - 1);
  const auto across = PlacesWithin(walk.place.x, walk.step.x,
                                   walk.step.y == 0 ? columns[row] : columns.back(), int(count));
  const auto along = PlacesWithin(walk.place.y, walk.step.y, rows, int(count));
  const int first = std::max(across.first, along.first);
  return {first, std::max(first, std::min(across.second, along.second))};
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
/// They start at texel `first`.
auto StampSamples(const std::vector<Bitmap>& levels, const DabRun& run, size_t first) {
  const Bitmap& level = *std::find_if(levels.begin(), levels.end() - 1, [&](const Bitmap& picture) {
    return glm::length(Vec2(run.step) * Vec2(picture.Size())) < 2;
  });
  Walk walk(run.start, run.step, level.Size());
  walk.Skip(first);
  return [&level, walk]() mutable { return SampleBetween(level, walk.Next()); };
}

/// What `glm::fract` gives, for places well within the range of an int, without the call to the C
/// library's `floor` that it takes where SSE4 is not assumed.
Vec2 Fraction(Vec2 place) {
  const Vec2 whole = Vec2(glm::ivec2(place));
  return place - (whole - Vec2(glm::greaterThan(whole, place)));
}

/// The places in a repeating picture of `side` texels of a run's texels, from texel `first` on.
/// `dabToTiles` is as in `Ink::SetTiling`.
Walk TileWalk(IVec2 side, const glm::mat3x2& dabToTiles, const DabRun& run, size_t first) {
  Walk walk(Fraction(dabToTiles * Vec3(Vec2(run.start), 1)), dabToTiles * Vec3(Vec2(run.step), 0),
            side);
  walk.Skip(first);
  return walk;
}

/// Calls `lay` with a function that gives the nearest texel of a repeating picture at each place
/// of `walk` in turn. The picture's rows are longer than its `side`, which is what repeats. A walk
/// along one of the picture's rows only looks along that row.
template <class Lay>
void WithTileSamples(const Bitmap& picture, IVec2 side, Walk walk, Lay lay) {
  // In copies, since the compiler must assume that writing a texel changes anything it reaches.
  if (walk.step.y == 0) {
    const Color32* row = &picture.At(0, walk.place.y >> kFractionBits & (side.y - 1));
    lay([row, walk, last = side.x - 1]() mutable { return row[walk.NextColumn() & last]; });
  } else {
    lay([texels = picture.Pixels().data(), width = picture.Width(), side, walk]() mutable {
      const IVec2 at = walk.Next() >> kFractionBits & (side - 1);
      return texels[at.y * width + at.x];
    });
  }
}

/// `picture` with `slack` more texels to each row, which repeat the row's first ones.
Bitmap Lengthened(const Bitmap& picture, int slack) {
  Bitmap longer(picture.Width() + slack, picture.Height());
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < longer.Width(); ++x) longer.At(x, y) = picture.At(x % picture.Width(), y);
  }
  return longer;
}

/// The row of `outline` that holds the walk's first place.
const uint8_t* RowOf(const uint8_t* outline, const Walk& walk) {
  return outline + (walk.place.y >> kFractionBits & (kOutlineSide - 1)) * kOutlineSide;
}

/// Calls `lay` with a function that gives the outline's strength, from 0 to 255, at each texel of
/// the walk in turn: that of its texel nearest the place. A walk along one of the outline's rows,
/// as over a flat surface seen square on, only looks along that row. The walk goes in copies, as in
/// `WithTileSamples`.
template <class Lay>
void WithStrengths(Walk walk, const uint8_t* outline, Lay lay) {
  if (walk.step.y == 0) {
    const uint8_t* row = RowOf(outline, walk);
    lay([row, walk]() mutable -> uint32_t { return row[walk.NextColumn() & (kOutlineSide - 1)]; });
  } else {
    lay([walk, outline]() mutable -> uint32_t {
      const IVec2 at = walk.Next() >> kFractionBits & (kOutlineSide - 1);
      return outline[at.y * kOutlineSide + at.x];
    });
  }
}

/// Fills `paint` with what `sample` gives, its alpha scaled by what `strength` gives. `opaque` says
/// that every sample's alpha is 255, which leaves the strength as it is: 255 * (strength + 1) / 256
/// rounds down to the strength itself.
template <class Sample, class Strength>
void LayOutlined(std::span<Color32> paint, Sample sample, Strength strength, bool opaque) {
  if (opaque) {
    for (Color32& texel : paint) {
      const uint32_t picked = std::bit_cast<uint32_t>(sample());
      texel = std::bit_cast<Color32>((picked & 0x00FFFFFF) | strength() << 24);
    }
    return;
  }
  for (Color32& texel : paint) {
    const uint32_t picked = std::bit_cast<uint32_t>(sample());
    const uint32_t alpha = (picked >> 24) * (strength() + 1) >> 8;
    texel = std::bit_cast<Color32>((picked & 0x00FFFFFF) | alpha << 24);
  }
}

/// Four of something at once, in what the compiler turns into SSE2 or NEON.
using Lanes = uint32_t __attribute__((vector_size(16)));

/// The same, in eight halves, which SSE2 can multiply.
using HalfLanes = uint16_t __attribute__((vector_size(16)));

/// No lane has any alpha. Tested in two halves, which SSE2 takes out of a register at once.
bool IsClear(Lanes texels) {
  using Halves = uint64_t __attribute__((vector_size(16)));
  const Halves alphas = Halves(texels & 0xFF000000);
  return (alphas[0] | alphas[1]) == 0;
}

/// The first four places from `start` on by `step`, wrapping round. Added up lane by lane, since
/// SSE2 has no multiplication of 32-bit lanes.
Lanes FirstFour(unsigned start, unsigned step) {
  return Lanes{start, start + step, start + 2 * step, start + 3 * step};
}

/// Plain ink: `colour` with the strength that the outline has at each place of `walk`, four texels
/// at a time while there are that many. The places wrap round as the walk's own do, and masking
/// takes the same texels from them as its shifts that keep the sign.
void LayPlain(std::span<Color32> paint, uint32_t colour, const uint8_t* outline, Walk walk) {
  const auto texelAt = [](auto x, auto y) {
    constexpr unsigned kLast = kOutlineSide - 1;
    return (y >> kFractionBits & kLast) * kOutlineSide + (x >> kFractionBits & kLast);
  };
  const unsigned stepX = walk.step.x, stepY = walk.step.y;
  unsigned x = walk.place.x, y = walk.place.y;
  size_t i = 0;
  if (paint.size() >= 4 && stepY == 0) {
    // Along one of the outline's rows, as over a flat surface seen square on.
    const uint8_t* row = outline + texelAt(0u, y);
    Lanes xs = FirstFour(x, stepX);
    for (; i + 4 <= paint.size(); i += 4) {
      const Lanes at = xs >> kFractionBits & (kOutlineSide - 1);
      const Lanes strength{row[at[0]], row[at[1]], row[at[2]], row[at[3]]};
      const Lanes texels = colour | strength << 24;
      std::memcpy(&paint[i].r, &texels, sizeof texels);
      xs += 4 * stepX;
    }
    x = xs[0];
  } else if (paint.size() >= 4) {
    Lanes xs = FirstFour(x, stepX);
    Lanes ys = FirstFour(y, stepY);
    for (; i + 4 <= paint.size(); i += 4) {
      const Lanes at = texelAt(xs, ys);
      const Lanes strength{outline[at[0]], outline[at[1]], outline[at[2]], outline[at[3]]};
      const Lanes texels = colour | strength << 24;
      std::memcpy(&paint[i].r, &texels, sizeof texels);
      xs += 4 * stepX;
      ys += 4 * stepY;
    }
    // The rest one by one, from the place that the first lane has reached.
    x = xs[0];
    y = ys[0];
  }
  // Short runs, which most are on a finely meshed figure, only take this way.
  for (; i < paint.size(); ++i, x += stepX, y += stepY) {
    paint[i] = std::bit_cast<Color32>(colour | uint32_t(outline[texelAt(x, y)]) << 24);
  }
}

/// What `LayOutlined` lays where the outline's walk keeps to one of its rows, as over a flat
/// surface seen square on, four texels at a time. `pickFour` gives the picture's texels for the
/// next four in turn, and `pickOne(i)` that for texel `i` alone. `outline` is the outline's row.
template <class PickFour, class PickOne>
[[gnu::always_inline]] inline void LayAlongRow(std::span<Color32> paint, PickFour pickFour,
                                               PickOne pickOne, const uint8_t* outline,
                                               Walk outlineWalk, bool opaque) {
  // The places wrap round as the walk's own do, and masking takes the same columns from them as
  // the walk's shifts that keep the sign.
  Lanes outlineAt = FirstFour(outlineWalk.place.x, outlineWalk.step.x);
  size_t i = 0;
  for (; i + 4 <= paint.size(); i += 4) {
    const Lanes picked = pickFour();
    const Lanes at = outlineAt >> kFractionBits & (kOutlineSide - 1);
    Lanes texels = picked & 0x00FFFFFF;
    // Where all four are clear, as most of glitter is, no strength changes that.
    if (opaque || !IsClear(picked)) {
      const Lanes strength{outline[at[0]], outline[at[1]], outline[at[2]], outline[at[3]]};
      // Each product fits the low half of its lane, and the high halves multiply zeros.
      const Lanes alpha =
          opaque ? strength : Lanes(HalfLanes(picked >> 24) * HalfLanes(strength + 1)) >> 8;
      texels |= alpha << 24;
    }
    std::memcpy(&paint[i].r, &texels, sizeof texels);
    outlineAt += 4 * unsigned(outlineWalk.step.x);
  }
  // The last few one by one, from the place that the first lane has reached.
  for (unsigned at = outlineAt[0]; i < paint.size(); ++i, at += unsigned(outlineWalk.step.x)) {
    const uint32_t picked = pickOne(i);
    const uint32_t strength = outline[at >> kFractionBits & (kOutlineSide - 1)];
    const uint32_t alpha = opaque ? strength : (picked >> 24) * (strength + 1) >> 8;
    paint[i] = std::bit_cast<Color32>((picked & 0x00FFFFFF) | alpha << 24);
  }
}

/// `LayAlongRow` where the picture's walk keeps to one of its rows too, as glitter over a flat
/// surface seen square on does. `picture` is that row, and `pictureLast` is the last of the
/// picture's columns that repeat, one less than a power of two.
void LayAlongRows(std::span<Color32> paint, const Color32* picture, unsigned pictureLast,
                  Walk pictureWalk, const uint8_t* outline, Walk outlineWalk, bool opaque) {
  const unsigned step = pictureWalk.step.x;
  const auto pick = [&](uint32_t place) {
    return std::bit_cast<uint32_t>(picture[place >> kFractionBits & pictureLast]);
  };
  const auto pickFour = [&pick, step, places = FirstFour(pictureWalk.place.x, step)]() mutable {
    const Lanes picked{pick(places[0]), pick(places[1]), pick(places[2]), pick(places[3])};
    places += 4 * step;
    return picked;
  };
  const auto pickOne = [&, start = unsigned(pictureWalk.place.x)](size_t i) {
    return pick(start + unsigned(i) * step);
  };
  LayAlongRow(paint, pickFour, pickOne, outline, outlineWalk, opaque);
}

/// No texel of a repeating picture's row has any alpha in the columns from `first` to `last`, which
/// may lie beyond the picture and are taken round into it. `row` has a bit for each of the row's
/// `side` texels, set where it has some; `side` is 64 or more and a power of two.
bool ClearBetween(const uint64_t* row, int64_t first, int64_t last, int side) {
  if (last - first + 1 >= side) {
    return std::all_of(row, row + side / 64, [](uint64_t word) { return word == 0; });
  }
  for (int64_t column = first; column <= last;) {
    const int at = int(column & (side - 1)), bit = at % 64;
    const int count = int(std::min<int64_t>(64 - bit, last - column + 1));
    const uint64_t mask = (count == 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1) << bit;
    if (row[at / 64] & mask) return false;
    column += count;
  }
  return true;
}

/// The places in the outline of a run's texels.
[[gnu::always_inline]] inline Walk OutlineWalk(const DabRun& run) {
  // Just short of the side, so that rounding never wraps a dab's far edge round to its near one.
  return {glm::clamp(Vec2(run.start), 0.f, 1.f) + 0.25f / kOutlineSide, run.step,
          Vec2(kOutlineSide - 0.5f)};
}

/// Which of a run's `count` texels to lay, from the first to just before the second; the others get
/// no strength. `walk`, `columns` and `rows` are as in `TexelsInReach`.
std::pair<size_t, size_t> TexelsToLay(const Walk& walk, size_t count,
                                      std::span<const IVec2> columns, IVec2 rows) {
  // Beyond the outline's reach no ink has strength, so only the texels between are laid. A short
  // run, as most are on a finely meshed figure, is laid whole: that costs less than finding them,
  // and what lies beyond gets no strength either way.
  if (count <= kShortRun) return {0, count};
  return TexelsInReach(walk, count, columns, rows);
}

/// Scales the strength of the texels of `paint` from `first` to just before `last` by the run's
/// exposure there.
[[gnu::always_inline]] inline void Expose(const DabRun& run, std::span<Color32> paint, size_t first,
                                          size_t last) {
  float exposure = run.start.z;
  if (std::min(exposure, exposure + run.step.z * paint.size()) > 0.999f) return;
  // Added up from the run's start, texel by texel, as the exposure always has been.
  for (size_t i = 0; i < last; ++i) {
    if (i >= first) paint[i].a *= glm::clamp(exposure, 0.f, 1.f);
    exposure += run.step.z;
  }
}

/// What `Ink::Lay` does with plain ink of `colour`, whose outline is `outline`, with `columns` and
/// `rows` where it has strength.
[[gnu::always_inline]] inline std::span<Color32> LayPlainRun(
    const DabRun& run, std::span<Color32> paint, uint32_t colour, const uint8_t* outline,
    std::span<const IVec2> columns, IVec2 rows) {
  Walk walk = OutlineWalk(run);
  const auto [first, last] = TexelsToLay(walk, paint.size(), columns, rows);
  const std::span<Color32> laid = paint.subspan(first, last - first);
  if (laid.empty()) return laid;
  walk.Skip(first);
  LayPlain(laid, colour, outline, walk);
  Expose(run, paint, first, last);
  return laid;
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
  if (!levels_.empty() && recipe.placement == Placement::Tiled) {
    tileSide_ = levels_.front().Size();
    levels_.front() = Lengthened(levels_.front(), kTileRowSlack);
  }
  opaque_ = !levels_.empty() && std::ranges::all_of(levels_, [](const Bitmap& level) {
    return std::ranges::all_of(level.Pixels(), [](Color32 texel) { return texel.a == 255; });
  });
  if (!opaque_ && recipe.placement == Placement::Tiled && tileSide_.x >= 64) {
    seen_.resize(size_t(tileSide_.x) * tileSide_.y / 64);
    for (int y = 0; y < tileSide_.y; ++y) {
      for (int x = 0; x < tileSide_.x; ++x) {
        if (levels_.front().At(x, y).a != 0) {
          seen_[(size_t(y) * tileSide_.x + x) / 64] |= uint64_t{1} << (x % 64);
        }
      }
    }
  }
  outline_ = OutlineOf(recipe.shape == recipe.picture ? nullptr : recipe.shape, stamp);
  if (levels_.empty()) {
    for (uint8_t& strength : outline_) strength = strength * plain_.a / 255;
  }
  columnsWithStrength_ = ColumnsWithStrength(outline_);
  reach_ = ReachOf(outline_);
  rowsWithStrength_ = IVec2(kOutlineSide, -1);
  for (int row = 0; row < kOutlineSide; ++row) {
    if (columnsWithStrength_[row].x > columnsWithStrength_[row].y) continue;
    rowsWithStrength_ = {std::min(rowsWithStrength_.x, row), row};
  }
}

std::span<Color32> Ink::Lay(const DabRun& run, IVec2 size, std::span<Color32> paint) const {
  if (levels_.empty()) {
    return LayPlainRun(run, paint, std::bit_cast<uint32_t>(plain_) & 0x00FFFFFF, outline_.data(),
                       columnsWithStrength_, rowsWithStrength_);
  }
  Walk outline = OutlineWalk(run);
  const auto [first, last] =
      TexelsToLay(outline, paint.size(), columnsWithStrength_, rowsWithStrength_);
  const std::span<Color32> laid = paint.subspan(first, last - first);
  if (laid.empty()) return laid;
  outline.Skip(first);

  if (recipe_.placement == Placement::Tiled) {
    const Walk tiles = TileWalk(tileSide_, dabToTiles_, run, first);
    const Bitmap& picture = levels_.front();
    if (outline.step.y == 0 && tiles.step.y == 0) {
      const int row = tiles.place.y >> kFractionBits & (tileSide_.y - 1);
      if (!seen_.empty()) {
        // Where the picture is clear all along, as much of glitter is, so is the paint.
        const int64_t from = tiles.place.x;
        const int64_t to = from + int64_t(tiles.step.x) * int64_t(laid.size() - 1);
        if (ClearBetween(&seen_[size_t(row) * tileSide_.x / 64],
                         std::min(from, to) >> kFractionBits, std::max(from, to) >> kFractionBits,
                         tileSide_.x)) {
          return {};
        }
      }
      LayAlongRows(laid, &picture.At(0, row), tileSide_.x - 1, tiles,
                   RowOf(outline_.data(), outline), outline, opaque_);
    } else {
      WithStrengths(outline, outline_.data(), [&](auto strength) {
        WithTileSamples(picture, tileSide_, tiles,
                        [&](auto sample) { LayOutlined(laid, sample, strength, opaque_); });
      });
    }
  } else if (const Bitmap& picture = levels_.front(); recipe_.placement == Placement::Surface &&
                                                      picture.Size() == size &&
                                                      outline.step.y == 0) {
    // The picture's texels follow one another along the run.
    const Color32* texels = &picture.At(run.texels.begin + int(first), run.texels.y);
    const auto pickFour = [&texels] {
      Lanes picked;
      std::memcpy(&picked, texels, sizeof picked);
      texels += 4;
      return picked;
    };
    const auto pickOne = [start = texels](size_t i) { return std::bit_cast<uint32_t>(start[i]); };
    LayAlongRow(laid, pickFour, pickOne, RowOf(outline_.data(), outline), outline, opaque_);
  } else {
    WithStrengths(outline, outline_.data(), [&](auto strength) {
      if (recipe_.placement == Placement::Dab) {
        LayOutlined(laid, StampSamples(levels_, run, first), strength, opaque_);
      } else if (const Bitmap& picture = levels_.front(); picture.Size() == size) {
        LayOutlined(
            laid,
            [texel = &picture.At(run.texels.begin + first, run.texels.y)]() mutable {
              return *texel++;
            },
            strength, opaque_);
      } else {
        Walk walk((Vec2(run.texels.begin, run.texels.y) + 0.5f) / Vec2(size), {1.f / size.x, 0},
                  picture.Size());
        walk.Skip(first);
        LayOutlined(
            laid, [&picture, walk]() mutable { return SampleBetween(picture, walk.Next()); },
            strength, opaque_);
      }
    });
  }

  Expose(run, paint, first, last);
  return laid;
}

void Ink::LayAll(std::span<const DabRun> runs, IVec2 size, const TexelArea& area,
                 std::span<Color32> paint, std::span<IVec2> laidInRow) const {
  const size_t width = area.max.x - area.min.x;
  const auto lay = [&](const DabRun& run, auto layRun) {
    const auto [y, begin, end] = run.texels;
    // By place rather than with `subspan`, which also checks for a count that means the rest.
    Color32* const first = &paint[size_t(y - area.min.y) * width + size_t(begin - area.min.x)];
    const std::span<const Color32> laid = layRun(std::span(first, size_t(end - begin)));
    if (laid.empty()) return;
    const int from = begin + int(laid.data() - first);
    IVec2& span = laidInRow[y - area.min.y];
    span = {std::min(span.x, from), std::max(span.y, from + int(laid.size()))};
  };
  if (!levels_.empty()) {
    for (const DabRun& run : runs) {
      lay(run, [&](std::span<Color32> texels) { return Lay(run, size, texels); });
    }
    return;
  }
  // Plain ink, most often on a figure's many short runs, without a call for each. What it needs is
  // in locals, since the compiler must assume that laying a texel changes the ink.
  const uint32_t colour = std::bit_cast<uint32_t>(plain_) & 0x00FFFFFF;
  const uint8_t* outline = outline_.data();
  const std::span<const IVec2> columns = columnsWithStrength_;
  const IVec2 rows = rowsWithStrength_;
  for (const DabRun& run : runs) {
    lay(run, [&](std::span<Color32> texels) {
      return LayPlainRun(run, texels, colour, outline, columns, rows);
    });
  }
}

}  // namespace engine
