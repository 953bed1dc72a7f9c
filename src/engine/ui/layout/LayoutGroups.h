#pragma once

#include <vector>

#include "engine/ui/Edges.h"
#include "engine/ui/layout/Arrange.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/Measurable.h"

namespace engine {

/// Tells the layout group on the parent how to treat this node.
class LayoutHint : public Component {
 public:
  /// The group leaves the node alone.
  bool ignore = false;
  /// In a row or column, the node's share of the length that the others leave.
  float grow = 0;

  void Describe(Fields& fields) override;
};

/// Places the active children of its node, in their order.
class LayoutGroup : public Layout, public Measurable {
 public:
  Edges padding{0};

  bool Apply() override;
  Vec2 PreferredSize(float width) override;
  void Describe(Fields& fields) override;

 protected:
  virtual Vec2 Extent(std::span<const LayoutItem> items, float width) const = 0;
  virtual std::vector<Rect> Arrange(std::span<const LayoutItem> items, const Rect& box) const = 0;
};

/// Children keep their own sizes, unless they grow or the line stretches them.
class LineLayout : public LayoutGroup {
 public:
  LineStyle style;

  void Describe(Fields& fields) override;

 protected:
  explicit LineLayout(int axis) : style{.axis = axis} {}

  Vec2 Extent(std::span<const LayoutItem> items, float width) const override;
  std::vector<Rect> Arrange(std::span<const LayoutItem> items, const Rect& box) const override;
};

class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}
};

class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}
};

/// Gives every child the size of a cell.
class GridLayout : public LayoutGroup {
 public:
  GridStyle style;

  void Describe(Fields& fields) override;

 protected:
  Vec2 Extent(std::span<const LayoutItem> items, float width) const override;
  std::vector<Rect> Arrange(std::span<const LayoutItem> items, const Rect& box) const override;
};

}  // namespace engine
