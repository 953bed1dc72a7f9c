#pragma once

#include <boost/describe/enum.hpp>
#include <vector>

#include "engine/ui/Edges.h"

// The rectangles that a picture is drawn with.
namespace engine {

struct Quad {
  Rect place;
  Rect uv;
};

enum class FillFrom { Left, Right, Bottom, Top };
BOOST_DESCRIBE_ENUM(FillFrom, Left, Right, Bottom, Top)

/// The largest rectangle of the proportions of `size` that is centred in `box`.
Rect FitInside(const Rect& box, Vec2 size);
/// The middle part of a picture of `size`, as texture coordinates, that has the proportions of
/// `box`.
Rect CoverUv(Vec2 box, Vec2 size);

/// Up to nine quads that stretch the middle of a picture of `size` and keep its `border`, drawn
/// `scale` times as large. Borders too large for the place shrink evenly, so round corners stay
/// round.
std::vector<Quad> SliceQuad(const Quad& whole, Vec2 size, Edges border, float scale = 1);

/// The share `amount` of `box`, counted from one edge.
Rect FilledPart(const Rect& box, FillFrom from, float amount);
/// Cuts away, without stretching, what lies outside `keep`.
void CropQuads(std::vector<Quad>& quads, const Rect& keep);

}  // namespace engine
