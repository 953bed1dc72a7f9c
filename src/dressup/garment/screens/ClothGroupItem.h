#pragma once

#include "ui/grids/GroupItem.h"
#include "ui/grids/GroupItem_Infinite.h"

/// The plain garment picker, which lists every garment.
class ClothGroupItem : public GroupItem {
 public:
  void InitGroup() override;
  bool RefeshCreateGroupItem() override;
  void CreateItems(::ItemGroupType type, engine::Node* cellTemplate) override;
  std::optional<std::string> GetChooseID(::ItemGroupType type) override;
  /// The current garment is put on afresh.
  void ClickChooseItem(::ItemGroupType type, const std::string& id) override;
  engine::Vec3 GetChooseItemScale() override;

 private:
  void ClothIDChange() { RefeshAllItemChoose(ItemGroupType, StepSubType::None); }
};

/// The recycling garment picker, which lists the mode's garments. Only an advert unlocks one here.
class ClothGroupItem_Infinite : public GroupItem_Infinite {
 public:
  void InitGroup() override { ItemGroupTypeList = {ItemGroupType::Cloth}; }
  void RefreshItems() override;
  bool RefeshCreateGroupItem() override;
  IDLists GetIDList() override;
  std::vector<std::string> GetAGroupList(ItemGroupType type) override;
  std::optional<std::string> GetChooseID(ItemGroupType type) override;
  void ClickChooseItem(ItemGroupType type, const std::string& id) override;
  bool IsAD(ItemGroupType, PaymentType payment) override { return payment == PaymentType::AD; }
  void ClickUnlockItem(ItemGroupType type, const std::string& id, bool isAD) override;
  engine::Vec3 GetChooseItemScale() override;

 private:
  void ClothIDChange() { RefeshAllItemChoose(ItemGroupType::Cloth); }
};
