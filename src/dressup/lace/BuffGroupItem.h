#pragma once

#include "ui/grids/GroupItem.h"
#include "ui/grids/GroupItem_Infinite.h"

// Both pickers offer the laces of the current garment's group during the lace step.

/// Marks the chosen lace of the current slot.
class BuffGroupItem : public GroupItem {
 public:
  void InitGroup() override;
  bool RefeshCreateGroupItem() override;
  void CreateItems(::ItemGroupType type, engine::Node* cellTemplate) override;
  std::vector<std::string> GetIDList(::ItemGroupType type) override;
  std::optional<std::string> GetChooseID(::ItemGroupType type) override;
  void ClickChooseItem(::ItemGroupType type, const std::string& id) override;

 private:
  void BuffIDChange();
};

/// Marks the chosen lace of every slot, and tells the requirements which laces are in use.
class BuffGroupItem_Infinite : public GroupItem_Infinite {
 public:
  void InitGroup() override;
  void RefreshItems() override;
  bool RefeshCreateGroupItem() override;
  IDLists GetIDList() override;
  std::vector<std::string> GetAGroupList(ItemGroupType type) override;
  std::optional<std::string> GetChooseID(ItemGroupType type) override;
  bool IsChoose(ItemGroupType type, const std::string& id) override;
  void ClickChooseItem(ItemGroupType type, const std::string& id) override;

 private:
  void BuffIDChange();
};
