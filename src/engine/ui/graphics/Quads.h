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

/// How a picture takes a rectangle of other proportions than its own.
enum class Fit {
  Stretch,
  /// Whole and undistorted, centred.
  Contain,
  /// Undistorted and all over the rectangle; what sticks out is cut off evenly.
  Cover,
  /// At its own size, again and again; its texture must repeat.
  Tile,
};
BOOST_DESCRIBE_ENUM(Fit, Stretch, Contain, Cover, Tile)

inline constexpr Rect kWholeUv{{0, 0}, {1, 1}};

/// `whole` shows a picture of `size` stretched.
Quad FitQuad(const Quad& whole, Vec2 size, Fit fit);

/// Up to nine quads that stretch the middle of a picture of `size` and keep its `border`, drawn
/// `scale` times as large. Borders too large for the place shrink evenly, so round corners stay
/// round.
std::vector<Quad> SliceQuad(const Quad& whole, Vec2 size, Edges border, float scale = 1);

/// The share `amount` of `box`, counted from one edge.
Rect FilledPart(const Rect& box, FillFrom from, float amount);
/// Cuts away, without stretching, what lies outside `part` of its place.
Quad CropQuad(const Quad& quad, const Rect& part);

}  // namespace engine
