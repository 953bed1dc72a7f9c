/*
 * Computes the rectangles of rows, columns and grids from sizes alone, touching no nodes. The
 * extent functions measure the content, and the arranging functions use that measure to find the
 * room left over and to align within it. Offsets count right and down from the top left corner
 * until FromTopLeft turns them into rectangles whose y axis points up.
 */
#include "engine/ui/layout/Arrange.h"

#include <algorithm>

namespace engine {
namespace {

/// A rectangle whose top left corner lies `offset` to the right of and below that of `box`.
Rect FromTopLeft(const Rect& box, Vec2 offset, Vec2 size) {
  return {{box.min.x + offset.x, box.Max().y - offset.y - size.y}, size};
}

/// Columns and rows.
IVec2 GridShape(int count, const GridStyle& style, float width) {
  // Rounds up, so 7 items in 3 rows make 3 columns.
  if (style.rows > 0) return {(count + style.rows - 1) / style.rows, std::min(count, style.rows)};
  // A row has one gap fewer than cells, so one spacing is added before dividing: width 320 with
  // cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.01 keeps rounding errors from losing a
  // column that just fits.
  const float fitting = (width + style.spacing.x + 0.01f) / (style.cell.x + style.spacing.x);
  const int columns = style.columns > 0 ? style.columns : std::max(1, static_cast<int>(fitting));
  return {columns, (count + columns - 1) / columns};
}

}  // namespace

Vec2 LineExtent(std::span<const LayoutItem> items, const LineStyle& style) {
  const int along = style.axis, across = 1 - along;
  Vec2 extent(0);
  for (const LayoutItem& item : items) {
    // A growing item adds no length here, though its gap is counted below.
    if (item.grow <= 0) extent[along] += item.size[along];
    extent[across] = std::max(extent[across], item.size[across]);
  }
  // The size is unsigned, so an empty line must not reach the subtraction.
  if (!items.empty()) extent[along] += style.spacing * (items.size() - 1);
  return extent;
}

std::vector<Rect> ArrangeLine(std::span<const LayoutItem> items, const LineStyle& style,
                              const Rect& box) {
  const int along = style.axis, across = 1 - along;
  const Vec2 share = LeadingShare(style.alignment);
  const float spare = box.size[along] - LineExtent(items, style)[along];
  float growth = 0;
  for (const LayoutItem& item : items) growth += item.grow;

  std::vector<Rect> places;
  Vec2 offset(0);
  // Growing items use up the spare length, so alignment along the line matters only without them.
  if (growth <= 0) offset[along] = spare * share[along];
  for (const LayoutItem& item : items) {
    Vec2 size = item.size;
    // In a length of 300 with gaps of 10, one fixed item of 100 and two that grow by 1, 180 is
    // spare and each gets 90. When the fixed items overflow, growing ones shrink to 0 instead of
    // turning negative.
    if (item.grow > 0) size[along] = std::max(0.f, spare * item.grow / growth);
    if (style.stretch) size[across] = box.size[across];
    offset[across] = (box.size[across] - size[across]) * share[across];
    places.push_back(FromTopLeft(box, offset, size));
    offset[along] += size[along] + style.spacing;
  }
  return places;
}

Vec2 GridExtent(int count, const GridStyle& style, float width) {
  const Vec2 shape = GridShape(count, style, width);
  // The last cell has no gap after it. With no items this would go below zero, hence the lower
  // limit.
  return glm::max(shape * (style.cell + style.spacing) - style.spacing, Vec2(0));
}

std::vector<Rect> ArrangeGrid(int count, const GridStyle& style, const Rect& box) {
  const IVec2 shape = GridShape(count, style, box.size.x);
  const Vec2 start =
      (box.size - GridExtent(count, style, box.size.x)) * LeadingShare(style.alignment);
  std::vector<Rect> places;
  for (int i = 0; i < count; ++i) {
    // Counting from 0, item 4 in a grid of 3 full rows lands in column 1, row 1.
    const Vec2 at =
        style.rows > 0 ? Vec2(i / shape.y, i % shape.y) : Vec2(i % shape.x, i / shape.x);
    places.push_back(FromTopLeft(box, start + at * (style.cell + style.spacing), style.cell));
  }
  return places;
}

}  // namespace engine
