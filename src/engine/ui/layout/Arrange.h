#pragma once

#include <span>
#include <vector>

#include "engine/ui/Alignment.h"

// Where a layout group puts its children, as plain functions of sizes.
namespace engine {

struct LayoutItem {
  Vec2 size{0};
  /// Above 0, it has no length of its own and takes this share of what the others leave.
  float grow = 0;
};

struct LineStyle {
  /// 0 for a row from left to right, 1 for a column from top to bottom.
  int axis = 0;
  float spacing = 0;
  Alignment alignment = Alignment::Centre;
  /// Items take the whole breadth of the line.
  bool stretch = false;
};

Vec2 LineExtent(std::span<const LayoutItem> items, const LineStyle& style);
std::vector<Rect> ArrangeLine(std::span<const LayoutItem> items, const LineStyle& style,
                              const Rect& box);

struct GridStyle {
  Vec2 cell{100};
  Vec2 spacing{0};
  /// With `rows` set, the grid fills column by column and grows to the right. Otherwise it fills
  /// row by row and grows downwards, with `columns` to a row or, for 0, as many as fit.
  int columns = 0;
  int rows = 0;
  Alignment alignment = Alignment::Top;
};

Vec2 GridExtent(int count, const GridStyle& style, float width);
std::vector<Rect> ArrangeGrid(int count, const GridStyle& style, const Rect& box);

}  // namespace engine
