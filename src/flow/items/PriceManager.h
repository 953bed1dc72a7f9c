#pragma once

#include "core/config/Table.h"
#include "core/registry/Singleton.h"
#include "flow/items/PriceData.h"

/// The price table, payment, and unlock flags for things that are no items (wardrobes,
/// backgrounds). A price ID without a row is logged, costs nothing and has the payment type None.
class PriceManager : public Singleton<PriceManager> {
 public:
  void Init() override;

  /// The rows for the player's A/B group.
  const engine::Json& GetConfig() const;
  /// Null for an empty ID too, silently. A row once read stays, whatever the group becomes.
  const PriceData* GetData(const std::string& id);
  int GetPrice(const std::string& id);
  engine::SpritePtr GetUIImage(const std::string& id);
  std::string GetDes(const std::string& id);
  PaymentType GetPaymentType(const std::string& id);

  /// What the player has of the row's currency: gold, the game day or the Demo level.
  int GetNowMoney(const std::string& id);
  bool EnoughPay(const std::string& id, int count = 1);
  /// Only gold is ever taken. The caller checks EnoughPay first.
  void PayByID(const std::string& id, int count = 1);

  // `key` names a saved flag; none of these announces it.
  /// As GetUnlockData, but always true with GameSetting::AllFree.
  bool IsUnlock(const std::string& key, const std::string& priceID);
  bool GetUnlockData(const std::string& key, const std::string& priceID);
  /// Unlocks for good what has a Free price.
  bool CheckFree(const std::string& key, const std::string& priceID);
  void SaveUnlockData(const std::string& key, bool unlock);
  /// Pays and unlocks if the player can, and tells which. An advert price does nothing and never
  /// calls back.
  void TypUnlockItem(const std::string& key, const std::string& priceID,
                     engine::Callback<bool> callback = {});
  /// Without payment.
  void UnlockItem(const std::string& key, engine::Callback<> callback = {});

 private:
  engine::Json JsonList;
  RecordCache<PriceData> dataConfig{"ShopItemID Erro:"};
};
