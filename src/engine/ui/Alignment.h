#pragma once

#include <boost/describe/enum.hpp>

#include "engine/base/Math.h"

namespace engine {

enum class Alignment {
  TopLeft,
  Top,
  TopRight,
  Left,
  Centre,
  Right,
  BottomLeft,
  Bottom,
  BottomRight
};
BOOST_DESCRIBE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom,
                    BottomRight)

/// The share of the spare room that lies to the left of the content and above it.
inline Vec2 LeadingShare(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return Vec2(index % 3, index / 3) / 2.f;
}

}  // namespace engine
