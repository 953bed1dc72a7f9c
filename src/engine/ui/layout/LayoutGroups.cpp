/*
 * Connects the layout arithmetic to the node tree. A group collects its children's sizes, lets its
 * subclass arrange them inside the padding, and writes back only the rectangles that differ.
 * Measuring takes the same collected items through Extent, so a fitter on the same node sees the
 * size that arranging will need. The line and grid classes merely pass their style on.
 */
#include "engine/ui/layout/LayoutGroups.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiSpace.h"

namespace engine {
namespace {

constexpr Vec2 kTopLeft{0, 1};
// Differences below this count as settled. Without it, rounding could make Apply report changes on
// every pass.
constexpr float kTolerance = 0.01f;

// Parallel lists: items[i] describes rects[i], in the order of the children.
struct Members {
  std::vector<RectTransform*> rects;
  std::vector<LayoutItem> items;
};

Members MembersOf(const Node& parent) {
  Members members;
  for (const Node* child : parent.Children()) {
    // Skipped children take no room and no gap, and keep the rectangle they have.
    if (!child->IsActive() || !child->GetRect()) continue;
    const auto* hint = child->Get<LayoutHint>();
    if (hint && hint->ignore) continue;
    members.rects.push_back(child->GetRect());
    members.items.push_back({child->GetRect()->Size(), hint ? hint->grow : 0});
  }
  return members;
}

/// `place` and `parent` are in the parent's space. True when the rectangle had to move.
bool Place(RectTransform& rect, const Rect& place, const Rect& parent) {
  const Vec2 pivot = rect.Pivot();
  // The pivot's distance from the parent's top left corner. In a parent from (0, 0) to (100, 100),
  // a 20 x 20 place at (10, 60) with a central pivot gives (20, -30).
  const Vec2 position = place.min + place.size * pivot - (parent.min + parent.size * kTopLeft);
  if (rect.AnchorMin() == kTopLeft && rect.AnchorMax() == kTopLeft &&
      glm::distance(rect.AnchoredPosition(), position) < kTolerance &&
      glm::distance(rect.SizeDelta(), place.size) < kTolerance) {
    return false;
  }
  // Both anchors go to one corner, so the size delta is the full size and the child does not
  // stretch with its parent.
  rect.SetLayout({kTopLeft, kTopLeft, pivot, position, place.size});
  return true;
}

}  // namespace

void LayoutHint::Describe(Fields& fields) { fields.Add("Ignore", ignore).Add("Grow", grow); }

bool LayoutGroup::Apply() {
  const Members members = MembersOf(*GetNode());
  const Rect own = LocalRectOf(*GetNode());
  // Arranged inside the padding, yet placed against the full rectangle, because that is what the
  // anchors refer to.
  const std::vector<Rect> places = Arrange(members.items, Inset(own, padding));
  bool changed = false;
  // The |= calls Place for every child, even after one has changed; a short-circuiting || would
  // leave the rest unplaced.
  for (size_t i = 0; i < places.size(); ++i) changed |= Place(*members.rects[i], places[i], own);
  return changed;
}

Vec2 LayoutGroup::PreferredSize(float width) {
  // An unlimited width falls back to the present one, so that a grid has a finite width to count
  // its columns from.
  width = std::isfinite(width) ? width : LocalRectOf(*GetNode()).size.x;
  return Extent(MembersOf(*GetNode()).items, width - Thickness(padding).x) + Thickness(padding);
}

void LayoutGroup::Describe(Fields& fields) { fields.Add("Padding", padding); }

void LineLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields.Add("Spacing", style.spacing).Add("Align", style.alignment).Add("Stretch", style.stretch);
}

// The width goes unused, since a line does not wrap.
Vec2 LineLayout::Extent(std::span<const LayoutItem> items, float) const {
  return LineExtent(items, style);
}

std::vector<Rect> LineLayout::Arrange(std::span<const LayoutItem> items, const Rect& box) const {
  return ArrangeLine(items, style, box);
}

void GridLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields.Add("Cell", style.cell).Add("Spacing", style.spacing).Add("Align", style.alignment);
  fields.Add("Columns", style.columns).Add("Rows", style.rows);
}

Vec2 GridLayout::Extent(std::span<const LayoutItem> items, float width) const {
  return GridExtent(static_cast<int>(items.size()), style, width);
}

std::vector<Rect> GridLayout::Arrange(std::span<const LayoutItem> items, const Rect& box) const {
  return ArrangeGrid(static_cast<int>(items.size()), style, box);
}

}  // namespace engine
