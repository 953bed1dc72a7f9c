#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/types/ItemGroupType.h"
#include "core/types/StepSubType.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

struct Entity;
class PropValue;

/// The base of the plain item pickers: one scrolling row with a cell for every item of one family,
/// rebuilt at each change of step. Its node needs the children of the widget "PlainGrid".
class GroupItem : public engine::Component {
 public:
  /// One cell and the marks that it shows.
  struct ShopItemData {
    ::ItemGroupType ItemGroupType{};
    engine::Handle<engine::Node> Item;
    std::string ID;
    bool IsChoose = false;
    bool IsLock = false;
    bool IsNew = false;
    bool IsAD = false;
  };

  struct GroupData {
    engine::Handle<engine::Node> GroupItem;
    /// In cell order.
    std::vector<ShopItemData> ItemList;
  };

  /// Unlocked items come before locked ones.
  bool SortByLock = true;
  /// Set by the picker's `InitGroup`.
  ::ItemGroupType ItemGroupType{};
  /// With `SortByLock`: the IDs of the last build, of which the first `LastUnlockIndex` are
  /// unlocked.
  std::vector<std::string> IDList;
  int LastUnlockIndex = 0;
  /// The child "Item", which is hidden in steps that the picker does not serve.
  engine::Handle<engine::Node> Item;

  virtual void InitGroup();
  /// Whether the picker serves the current step.
  virtual bool RefeshCreateGroupItem() { return false; }
  virtual void CreateItems(::ItemGroupType type, engine::Node* cellTemplate);
  virtual std::vector<std::string> GetIDList(::ItemGroupType type);
  virtual std::optional<std::string> GetChooseID(::ItemGroupType) { return std::nullopt; }
  virtual void RefeshAllItemChoose(::ItemGroupType type, StepSubType stepSubType);
  virtual engine::Vec3 GetChooseItemScale() { return engine::Vec3(1); }
  /// The base clears the item's new flag.
  virtual void ClickChooseItem(::ItemGroupType type, const std::string& id);
  virtual void MoveToTarget(::ItemGroupType type, const std::string& id, StepSubType stepSubType);

  /// Buys the item, or asks for an advert when it is the advertised one, and then chooses it.
  void ClickUnlockItem(::ItemGroupType type, const std::string& id);
  std::string ADID() const;
  /// Asks for an advert; `action` is its reward.
  void ADBtnClick(engine::Callback<> action);
  void GetReward() { RewardCallback(); }

  std::vector<ShopItemData>& GetItemList(::ItemGroupType type) { return ItemDic[type].ItemList; }
  void AddGroupItem(::ItemGroupType type, engine::Node* root);

  void Describe(engine::Fields& fields) override;

 protected:
  void OnCreate() override { InitGroup(); }
  void OnEnable() override;
  void OnStart() override;

 private:
  void CreateCell(engine::Node* cellTemplate, ShopItemData cell);
  void MoveIntoUnlockedBlock(size_t index);
  void ScrollTo(::ItemGroupType type, size_t index);

  void OnStepChanged();
  void OnUnlockChanged(Entity*, const PropValue& family);
  void OnNewChanged(Entity*, const PropValue& family);
  void OnAdvertisedChanged(Entity*, const PropValue& family);
  void OnAdClosed();

  engine::Callback<> RewardCallback;
  std::map<::ItemGroupType, GroupData> ItemDic;
};
