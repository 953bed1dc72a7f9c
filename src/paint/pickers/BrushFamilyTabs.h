#pragma once

#include "core/types/ItemGroupType.h"
#include "engine/scene/Component.h"

class GroupItem_Infinite;

/// Short cuts through a long row of brushes. Each child is a button named like a family; it shows
/// while the grid lists that family, and wears "Choose" instead of "NoChoose" while that is in
/// view.
class BrushFamilyTabs : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  engine::Handle<GroupItem_Infinite> Grid;

 private:
  void OnCreate() override;
  void LateUpdate() override;
  /// That of the cell at the middle of the grid.
  ItemGroupType FamilyInView() const;
  void ScrollTo(ItemGroupType family) const;
};
