/*
 * Samples, scales, crops and composes pictures whose texels have straight alpha. Scaling and
 * drawing convert to premultiplied vectors, so that a texel's colour counts by its alpha, and
 * convert each result back. Scaling blends the input rows into one line, then blends that line's
 * columns.
 */
#include "engine/base/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vec4 Premultiply(Color32 texel) {
  const Vec4 c = Color::From(texel).ToVec4();
  return {Vec3(c) * c.a, c.a};
}

// Zero alpha leaves no colour to recover and would divide by zero, so it gives transparent black.
Color32 Unpremultiply(Vec4 c) {
  return c.a > 0 ? Color::From(Vec4(Vec3(c) / c.a, c.a)).To32() : Color32{};
}

struct Tap {
  int index;
  float weight;
};

/// For each of `to` output texels, its tent filter over `from` input texels.
std::vector<std::vector<Tap>> TentFilters(int from, int to) {
  const float step = float(from) / to;
  // When growing, the radius stays 1, which interpolates between neighbours. From 4 texels to 2,
  // step and radius are 2: output 0 has its centre at 0.5 and takes inputs -1 to 2 with weights
  // 0.25, 0.75, 0.75 and 0.25, halved below to sum to 1.
  const float radius = std::max(step, 1.f);
  std::vector<std::vector<Tap>> filters(to);
  for (int i = 0; i < to; ++i) {
    const float centre = (i + 0.5f) * step - 0.5f;
    float total = 0;
    for (int j = int(std::ceil(centre - radius)); j < centre + radius; ++j) {
      const float weight = 1 - std::abs(j - centre) / radius;
      // Taps beyond the edge fall on the edge texel, so it counts more than once.
      filters[i].push_back({std::clamp(j, 0, from - 1), weight});
      total += weight;
    }
    for (Tap& tap : filters[i]) tap.weight /= total;
  }
  return filters;
}

}  // namespace

Color Bitmap::Sample(Vec2 uv, bool repeat) const {
  // Texel centres lie at half steps: in a width of 4, u = 0.5 gives 1.5, midway between texels 1
  // and 2.
  const Vec2 position = uv * Vec2(Size()) - 0.5f;
  const IVec2 corner = glm::floor(position);
  const Vec2 t = position - Vec2(corner);
  const auto wrap = [&](int i, int size) {
    // The second remainder handles negative indices: -1 in a size of 4 becomes 3.
    return repeat ? (i % size + size) % size : std::clamp(i, 0, size - 1);
  };
  const int left = wrap(corner.x, width_), right = wrap(corner.x + 1, width_);
  const int bottom = wrap(corner.y, height_), top = wrap(corner.y + 1, height_);
  const auto channel = [&](uint8_t Color32::*c) {
    return glm::mix(glm::mix<float>(At(left, bottom).*c, At(right, bottom).*c, t.x),
                    glm::mix<float>(At(left, top).*c, At(right, top).*c, t.x), t.y) /
           255.f;
  };
  return {channel(&Color32::r), channel(&Color32::g), channel(&Color32::b), channel(&Color32::a)};
}

Bitmap Bitmap::Resized(int width, int height) const {
  if (Size() == IVec2(width, height)) return *this;
  Bitmap result(width, height);
  if (Empty()) return result;
  const auto columns = TentFilters(width_, width);
  const auto rows = TentFilters(height_, height);
  std::vector<Vec4> line(width_);
  for (int y = 0; y < height; ++y) {
    std::ranges::fill(line, Vec4(0));
    for (const Tap& tap : rows[y]) {
      for (int x = 0; x < width_; ++x) line[x] += Premultiply(At(x, tap.index)) * tap.weight;
    }
    for (int x = 0; x < width; ++x) {
      Vec4 sum(0);
      for (const Tap& tap : columns[x]) sum += line[tap.index] * tap.weight;
      result.At(x, y) = Unpremultiply(sum);
    }
  }
  return result;
}

Bitmap Bitmap::Cropped(IVec2 corner, IVec2 size) const {
  Bitmap part(std::max(size.x, 0), std::max(size.y, 0));
  // Limits the loops to texels that both pictures have. With corner.x = -2, copying starts at
  // column 0 here and column 2 of the part.
  const IVec2 first = glm::max(corner, IVec2(0));
  const IVec2 end = glm::min(corner + size, Size());
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) part.At(x - corner.x, y - corner.y) = At(x, y);
  }
  return part;
}

void Bitmap::Draw(const Bitmap& picture, int x, int y) {
  const IVec2 low = glm::max(IVec2(x, y), 0);
  const IVec2 high = glm::min(IVec2(x, y) + picture.Size(), Size());
  for (int row = low.y; row < high.y; ++row) {
    for (int column = low.x; column < high.x; ++column) {
      const Vec4 over = Premultiply(picture.At(column - x, row - y));
      Color32& under = At(column, row);
      // Skipping clear texels keeps the colour hidden under them, which Unpremultiply would turn
      // to black where the alpha below is 0.
      if (over.a > 0) under = Unpremultiply(over + Premultiply(under) * (1 - over.a));
    }
  }
}

void Bitmap::BleedColour(int reach) {
  // Kept apart from alpha, since a filled texel stays at alpha 0 yet passes its colour on in the
  // next pass.
  std::vector<bool> coloured(pixels_.size());
  for (size_t i = 0; i < pixels_.size(); ++i) coloured[i] = pixels_[i].a > 0;
  for (int pass = 0; pass < reach; ++pass) {
    // Reading last pass's flags limits the spread to one texel a pass; with live flags, colour
    // would run along a whole row at once.
    const std::vector<bool> before = coloured;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (before[y * width_ + x]) continue;
        for (IVec2 p : {IVec2(x - 1, y), IVec2(x + 1, y), IVec2(x, y - 1), IVec2(x, y + 1)}) {
          const bool inside = p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_;
          if (!inside || !before[p.y * width_ + p.x]) continue;
          const Color32 source = At(p.x, p.y);
          At(x, y) = {source.r, source.g, source.b, 0};
          coloured[y * width_ + x] = true;
          break;
        }
      }
    }
  }
}

}  // namespace engine
