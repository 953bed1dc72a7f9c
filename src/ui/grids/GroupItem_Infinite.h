#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/types/ItemGroupType.h"
#include "core/types/PaymentType.h"
#include "ui/lists/UIList.h"

struct Entity;
class PropValue;

/// The base of the recycling item pickers: the items of several families, one family after another,
/// in one scrolling row. Its node needs the children of the widget "RecyclingGrid".
class GroupItem_Infinite : public UIList {
 public:
  using IDLists = std::map<::ItemGroupType, std::vector<std::string>>;

  /// Unlocked items come before locked ones, within each family.
  bool SortByLock = true;
  /// Set by the picker's `InitGroup` or by the template; empty stands for all families.
  std::vector<::ItemGroupType> ItemGroupTypeList;
  IDLists IDList;

  virtual void InitGroup() {}
  /// Rebuilds the data and goes back to the start of the list.
  virtual void RefreshItems();
  /// Whether the picker serves the current step.
  virtual bool RefeshCreateGroupItem() { return false; }
  virtual IDLists GetIDList();
  virtual std::vector<std::string> GetAGroupList(::ItemGroupType type);
  virtual std::optional<std::string> GetChooseID(::ItemGroupType) { return std::nullopt; }
  /// Whether an advert unlocks a locked item with that kind of price.
  virtual bool IsAD(::ItemGroupType, PaymentType) { return false; }
  /// Buys the item or asks for an advert, and then chooses it.
  virtual void ClickUnlockItem(::ItemGroupType type, const std::string& id, bool isAD);
  virtual void RefeshAllItemChoose(::ItemGroupType type);
  virtual bool IsChoose(::ItemGroupType type, const std::string& id);
  virtual engine::Vec3 GetChooseItemScale() { return engine::Vec3(1); }
  /// The base clears the item's new flag.
  virtual void ClickChooseItem(::ItemGroupType type, const std::string& id);
  /// Scrolls to the item, if it is listed; with `tip`, the `ChooseItemTip` points at it.
  virtual void MoveToTarget(::ItemGroupType type, const std::string& id, bool tip);

  int GetIDListCount() const;
  std::optional<std::string> GetItemIDByIndex(int index) const;
  /// -1 when the item is not listed.
  int GetDataIndex(::ItemGroupType type, const std::string& id) const;
  /// The listed family that the item's own record names; `None` when there is none.
  ::ItemGroupType GetTypeByID(const std::string& id) const;

  void OnReposition(engine::Node* object, int dataIndex, int childIndex) override;
  void Describe(engine::Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  using Rows = std::vector<engine::Handle<UIListItem>>;
  using Listeners =
      std::vector<std::pair<std::string, engine::Callback<Entity*, const PropValue&>>>;

  Listeners ListenersWhileEnabled();
  /// In the order shown, without the IDs that have no record.
  std::vector<std::string> Arranged(::ItemGroupType type, std::vector<std::string> ids) const;
  /// A copy, since marking a row may place rows anew; empty for a family that is not listed.
  Rows RowsOf(::ItemGroupType type);
  void FillRow(engine::Node* row, ::ItemGroupType type, const std::string& id);
  void ShowPrice(engine::Node* row, ::ItemGroupType type, const std::string& id);

  void OnStepChanged();
  void OnUnlockChanged(Entity*, const PropValue& family);
  void OnNewChanged(Entity*, const PropValue& family);
  void OnAdvertisedChanged(Entity*, const PropValue& family);
  void OnAdClosed();

  /// The rows that show an item of each family, in the order in which they were placed.
  std::map<::ItemGroupType, Rows> MListItem;
  std::string ADID = "UnlockItem33";
  /// The item that waits for an advert's reward.
  ::ItemGroupType ADType = ::ItemGroupType::None;
  std::optional<std::string> ADItemID;
};
