/*
 * Works out which part of a texture lands on which rectangle, as plain arithmetic without shared
 * state. Fitting changes either the place or the uv, while slicing and cropping cut both by the
 * same proportions. Callers may chain the steps, since a quad goes in and quads come out.
 */
#include "engine/ui/graphics/Quads.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

using Cuts = std::array<Vec2, 4>;

// The x values of the four points are the column cuts and the y values the row cuts, in rising
// order.
Cuts CutsOf(const Rect& rect, Edges border) {
  const Rect middle = Inset(rect, border);
  return {rect.min, middle.min, middle.Max(), rect.Max()};
}

Rect Cell(const Cuts& cuts, int column, int row) {
  const Vec2 min(cuts[column].x, cuts[row].y);
  return {min, Vec2(cuts[column + 1].x, cuts[row + 1].y) - min};
}

/// The largest rectangle of the proportions of `size` that is centred in `box`.
Rect FitInside(const Rect& box, Vec2 size) {
  const Vec2 fitted = size * std::min(box.size.x / size.x, box.size.y / size.y);
  return {box.Centre() - fitted / 2.f, fitted};
}

}  // namespace

Quad FitQuad(const Quad& whole, Vec2 size, Fit fit) {
  // A picture without a positive size has no proportions and would divide by zero below, so it is
  // stretched.
  if (fit == Fit::Stretch || size.x <= 0 || size.y <= 0) return whole;
  if (fit == Fit::Contain) return {FitInside(whole.place, size), whole.uv};
  // The uv span at the picture's own size. A 100 x 100 picture with whole uv in a 200 x 100 place
  // gives (2, 1): Tile shows it twice across, Cover scales it to (1, 0.5) and centres it.
  const Vec2 uvSize = whole.uv.size * whole.place.size / size;
  return {whole.place,
          fit == Fit::Cover ? FitInside(whole.uv, uvSize) : Rect{whole.uv.min, uvSize}};
}

std::vector<Quad> SliceQuad(const Quad& whole, Vec2 size, Edges border, float scale) {
  const Vec2 thickness = Thickness(border);
  // Both axes share one scale: borders 40 thick in all, in a place 20 wide, bring it down to 0.5
  // everywhere.
  for (int axis : {0, 1}) {
    if (thickness[axis] > 0) scale = std::min(scale, whole.place.size[axis] / thickness[axis]);
  }
  const Vec2 uvPerUnit = whole.uv.size / size;
  const Cuts places = CutsOf(whole.place, border * scale);
  const Cuts uvs = CutsOf(whole.uv, border * Edges(uvPerUnit, uvPerUnit));

  std::vector<Quad> quads;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect place = Cell(places, column, row);
      // A border of zero thickness leaves an empty row or column, which needs no quad.
      if (!place.Empty()) quads.push_back({place, Cell(uvs, column, row)});
    }
  }
  return quads;
}

Rect FilledPart(const Rect& box, FillFrom from, float amount) {
  const int axis = from == FillFrom::Left || from == FillFrom::Right ? 0 : 1;
  Rect part = box;
  part.size[axis] *= std::clamp(amount, 0.f, 1.f);
  // Right and Top keep the far edge fixed: a quarter of a box from 0 to 100, filled from the
  // right, runs from 75 to 100.
  if (from == FillFrom::Right || from == FillFrom::Top) part.min = box.Max() - part.size;
  return part;
}

Quad CropQuad(const Quad& quad, const Rect& part) {
  const Vec2 uvPerUnit = quad.uv.size / quad.place.size;
  return {part, {quad.uv.min + (part.min - quad.place.min) * uvPerUnit, part.size * uvPerUnit}};
}

}  // namespace engine
