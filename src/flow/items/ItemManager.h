#pragma once

#include "core/pools/NodeCallback.h"
#include "core/registry/Singleton.h"
#include "flow/items/ItemBaseData.h"
#include "flow/items/ItemIDs.h"

/// Reaches any garment, brush or lace by family and ID, keeps what the player has unlocked, and
/// files the scene objects that a level creates.
///
/// "UnlockItem", "NewItem" and "HotItemID" are announced on the player's entity with the family as
/// their value. An empty `priceID` stands for the item's own.
class ItemManager : public Singleton<ItemManager> {
 public:
  using Items = std::vector<const ItemBaseData*>;

  /// Null for no family, and for an unknown ID, which the family's manager logs.
  const ItemBaseData* GetItemData(ItemGroupType itemType, const std::string& itemID) const;
  /// Empty without a record.
  std::string GetItemPriceID(ItemGroupType type, const std::string& itemID) const;
  bool EnoughPay(const std::string& priceID) const;
  bool EnoughPay(ItemGroupType type, const std::string& itemID) const;
  void Pay(const std::string& priceID);
  void Pay(ItemGroupType type, const std::string& itemID);

  static std::string GetUnlockDataKey(ItemGroupType type, const std::string& itemID);
  /// Always true with GameSetting::AllFree. The first question about a Free item unlocks it for
  /// good, and so announces "UnlockItem" from inside this call.
  bool IsUnlock(ItemGroupType type, const std::string& itemID, const std::string& priceID = {});
  bool GetUnlockData(ItemGroupType type, const std::string& itemID,
                     const std::string& priceID = {});
  bool CheckFree(ItemGroupType type, const std::string& itemID, const std::string& priceID = {});
  void SaveUnlockData(ItemGroupType type, const std::string& itemID, bool unlock,
                      bool nocall = false);
  bool IsNew(ItemGroupType type, const std::string& itemID) const;
  /// Always announces "NewItem".
  void SaveNew(ItemGroupType type, const std::string& itemID, bool isnew);
  /// Without payment. The item becomes new, and a lace joins the closet.
  void UnlockItem(ItemGroupType type, const std::string& itemID, bool Eff,
                  engine::Callback<> callback = {});
  /// Pays and unlocks if the player can, and tells which. Never calls back for an item with an
  /// advert price or without a price.
  void TypUnlockItem(ItemGroupType type, const std::string& itemID, bool Eff,
                     engine::Callback<bool> callback = {});
  void DoUnlockEff(ItemGroupType type, const std::string& itemID);

  /// The family's featured locked item, drawn when there is none yet; "Null" when all are open.
  std::string GetHotID(ItemGroupType type);
  void SetHotID(ItemGroupType type, const std::string& id, bool callback);
  /// Features another item if this was the one.
  void CheckRefeshHotID(ItemGroupType type, const std::string& itemID);
  /// Never the second-day reward; "Null" when there is no other.
  std::string RandomLockItemID(ItemGroupType type);
  /// "Null": no item is offered for an advert.
  std::string GetADItemID(ItemGroupType type) const;

  // Locked items, in the order of their groups. No types stands for all families, and null for
  // nothing left to unlock.
  Items GetLockItemList(ItemGroupType type, const ItemIDs& exclude = {});
  Items GetAllLockItemList(const ItemFamilies& types);
  bool HasRandomUnlock(const ItemFamilies& types);
  const ItemBaseData* GetRandomUnlock(const ItemFamilies& types);
  /// As GetRandomUnlock, and unlocks it.
  const ItemBaseData* RandomUnlock(const ItemFamilies& types);
  const ItemBaseData* GetFirstReward(const ItemFamilies& types);
  /// The level row's reward while that is locked, or else a random one. Unlocks nothing.
  const ItemBaseData* UnlockLevelReward(const ItemFamilies& types);
  const ItemBaseData* GetFirstLockDayCloth();
  /// Whether its day has come; null stands for GetFirstLockDayCloth.
  bool CanGetClothReward(const ItemBaseData* reward = nullptr);

  /// The scene node "ItemParent".
  engine::Node* ItemParent();
  /// Takes an object from the element pool and hangs it under ItemParent. Calls back inside this
  /// call when the template is loaded, and later otherwise.
  void CreateItem(const std::string& name, NodeCallback callback = {});
  /// Also files the object under `ID`; with `single` that list is cleared first.
  void CreateItem(const std::string& name, const std::string& ID, NodeCallback callback = {},
                  bool single = false);
  /// A snapshot of the objects filed under `ID` that still exist, oldest first.
  std::vector<engine::Node*> GetItemList(const std::string& ID) const;
  void AddItemList(const std::string& ID, engine::Node* item, bool single = false);
  /// Empties the list, except for `self`. Active objects go back to the pool; the others may be
  /// there already and are only forgotten.
  void ClearItem(const std::string& ID, engine::Node* self = nullptr);
  /// At the end of a level: pools every filed object, then UnBindAllCustomProp.
  void ClearAll();
  /// Drops everyone's listeners of "UnlockItem", "NewItem" and "ADItemID".
  void UnBindAllCustomProp();

  engine::TexturePtr EmptyTex();
  void SetMaterialEmptyTex(engine::Material& material);

 private:
  std::map<std::string, std::vector<engine::Handle<engine::Node>>> ItemList;
  engine::Handle<engine::Node> itemParent;
  engine::TexturePtr emptyTex;
};
