#pragma once

#include "ui/grids/GroupItem.h"
#include "ui/grids/GroupItem_Infinite.h"

/// The plain picker of one family of brushes. Choosing one also makes its sub-step current.
class PaintGroupItem : public GroupItem {
 public:
  void InitGroup() override;
  bool RefeshCreateGroupItem() override;
  /// A fresh grid of stamps starts with none open.
  void CreateItems(::ItemGroupType type, engine::Node* cellTemplate) override;
  std::optional<std::string> GetChooseID(::ItemGroupType type) override;
  void ClickChooseItem(::ItemGroupType type, const std::string& id) override;
  void Describe(engine::Fields& fields) override;

  ::ItemGroupType itemGropType = ::ItemGroupType::Color;

 private:
  void PaintIDChange();
};

/// The recycling picker of several families of brushes. Choosing one also makes its sub-step
/// current, and counts it as used.
class PaintGroupItem_Infinite : public GroupItem_Infinite {
 public:
  void RefreshItems() override;
  bool RefeshCreateGroupItem() override;
  std::optional<std::string> GetChooseID(ItemGroupType type) override;
  void ClickChooseItem(ItemGroupType type, const std::string& id) override;
  void Describe(engine::Fields& fields) override;

  /// The mode's value "PaintStep", if it has one, names the families.
  bool ChangeByMode = false;

 private:
  /// Only the first family keeps its brush.
  void ChangeTypeByMode();
  void PaintIDChange();
};
