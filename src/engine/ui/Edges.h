#pragma once

#include "engine/base/Math.h"

// Four lengths in a Vec4, one for each edge of a rectangle: left, bottom, right, top.
namespace engine {

using Edges = Vec4;

inline Vec2 LeftBottom(Edges edges) { return {edges.x, edges.y}; }
inline Vec2 RightTop(Edges edges) { return {edges.z, edges.w}; }
/// The width and the height that the edges take together.
inline Vec2 Thickness(Edges edges) { return LeftBottom(edges) + RightTop(edges); }

inline Rect Inset(const Rect& rect, Edges edges) {
  return {rect.min + LeftBottom(edges), rect.size - Thickness(edges)};
}
inline Rect Outset(const Rect& rect, Edges edges) { return Inset(rect, -edges); }

}  // namespace engine
