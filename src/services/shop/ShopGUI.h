#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/types/ItemGroupType.h"
#include "engine/scene/Node.h"
#include "ui/screens/BaseGUI.h"

class PropValue;
struct Entity;
struct ItemBaseData;

namespace engine {
class Text;
}

/// Sells locked items. Each family has a tab, a grid of all its items, a slot for the item that an
/// advert unlocks and one for the featured item; the last three are built when the tab is first
/// chosen.
class ShopGUI : public BaseGUI {
 public:
  /// In tab order.
  std::vector<ItemGroupType> ItemGroupTypes;

  void Back();

  /// Asks for an advert, if one is ready, and runs `action` when it has been watched.
  void ADBtnClick(engine::Callback<> action);
  void GetReward() { RewardCallback(); }

  void Describe(engine::Fields& fields) override;

 private:
  struct ShopItemData {
    engine::Handle<engine::Node> Item;
    std::string ID;
    bool IsLock = false;
    bool IsAD = false;
  };

  /// A family's tab, grid, advert slot and featured slot.
  struct Views {
    engine::Handle<engine::Node> BtnItem, GroupItem, RandomADItem, HotItem;
  };

  struct GroupData : Views {
    /// In grid order.
    std::vector<ShopItemData> ItemList;
  };

  void OnCreate() override { InitGroup(); }
  void OnEnable() override;
  void OnStart() override;

  void InitGroup();
  void GoldChange();
  void UnlockItemChange(Entity*, const PropValue& family);
  void ADItemIDChange(Entity*, const PropValue& family);
  void HotItemIDChange(Entity*, const PropValue& family);
  void OnRewardAdClose();
  void ClickItem(ItemGroupType type, const std::string& id);

  GroupData& GetGroupData(ItemGroupType type) { return ItemDic[type]; }
  void CreatGroup();
  void CreateBtnItem(ItemGroupType type);
  void ChooseTab(ItemGroupType type);
  void CheckCreat(ItemGroupType type);
  void RefeshAllItemActive(ItemGroupType nowType);

  // Entries and slots, in ShopGUIItems.cpp.
  void CreateItems(ItemGroupType type, const engine::Node& grid);
  void CreateItem(ItemGroupType type, const ItemBaseData& data, engine::Node* entry, bool isAD);
  /// Shows the item's price and makes the cell buy it; nothing for an item without a price row.
  void Offer(engine::Node* cell, ItemGroupType type, const ItemBaseData& data, bool isAD);
  void RefeshAllItemLock(ItemGroupType type);
  void RefeshAllItemAD(ItemGroupType type);
  void RefeshRandomADItem(ItemGroupType type);
  void RefeshHotItem(ItemGroupType type);

  /// Hidden; each family gets copies.
  Views templates;
  engine::Handle<engine::Text> GoldText;
  engine::Callback<> RewardCallback;
  std::map<ItemGroupType, GroupData> ItemDic;
};
