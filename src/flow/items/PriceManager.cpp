/*
 * Answers questions about prices by ID from a table that Init loads and a cache of parsed rows.
 * GetNowMoney picks the player's figure that matches the payment type, EnoughPay compares it with
 * the price, and PayByID takes gold. The second half keeps unlock flags under keys the caller
 * supplies, and saves them without announcing.
 */
#include "flow/items/PriceManager.h"

#include "core/config/GameSetting.h"
#include "core/facade/SmallManager.h"
#include "core/storage/RoleData.h"
#include "core/storage/RoleManager.h"
#include "flow/levels/GameDayManager.h"
#include "flow/levels/LevelManager.h"

namespace {

/// What the player is taken to have towards a Free price.
constexpr int kPlenty = 99'999'999;

}  // namespace

void PriceManager::Init() {
  LoadTable("Config\\PriceConfig", {this, [this](const engine::Json& table) { JsonList = table; }});
}

const engine::Json& PriceManager::GetConfig() const {
  return MemberOf(JsonList, SC::GetC<SmallManager>()->GetPriceConfigKeyByABTest());
}

const PriceData* PriceManager::GetData(const std::string& id) {
  return id.empty() ? nullptr : dataConfig.Get(GetConfig(), id);
}

int PriceManager::GetPrice(const std::string& id) {
  const PriceData* price = GetData(id);
  return price ? price->Price : 0;
}

engine::SpritePtr PriceManager::GetUIImage(const std::string& id) {
  const PriceData* price = GetData(id);
  return price ? price->UIImage : nullptr;
}

std::string PriceManager::GetDes(const std::string& id) {
  const PriceData* price = GetData(id);
  return price ? price->Des : "";
}

PaymentType PriceManager::GetPaymentType(const std::string& id) {
  const PriceData* price = GetData(id);
  return price ? price->PaymentType : PaymentType::None;
}

int PriceManager::GetNowMoney(const std::string& id) {
  switch (GetPaymentType(id)) {
    case PaymentType::Free:
      // Free prices pass through the same comparison in EnoughPay, so they need a large figure
      // here, not a special case there.
      return kPlenty;
    case PaymentType::Gold:
      return SC::GetC<RoleManager>()->GetGold();
    case PaymentType::Day:
      return SC::GetC<GameDayManager>()->GetNowDayI();
    case PaymentType::Level:
      // LevelManager::AddLevel also counts levels of other modes towards Demo, so this figure
      // covers progress in them too.
      return SC::GetC<LevelManager>()->GetNowLevelI(ModeType::Demo);
    default:
      return 0;
  }
}

bool PriceManager::EnoughPay(const std::string& id, int count) {
  const PriceData* price = GetData(id);
  // The product is formed in 64 bits: 3 times 1,000,000,000 does not fit a 32-bit int and could
  // otherwise turn negative and look affordable.
  return !price || GetNowMoney(id) >= int64_t{count} * price->Price;
}

void PriceManager::PayByID(const std::string& id, int count) {
  if (GetPaymentType(id) == PaymentType::Gold) {
    // The product is a plain int. After a successful EnoughPay with the same count it is no more
    // than the player's gold, so it fits.
    SC::GetC<RoleManager>()->AddGold(-count * GetPrice(id));
  }
}

bool PriceManager::IsUnlock(const std::string& key, const std::string& priceID) {
  return GameSetting::Ins()->AllFree || GetUnlockData(key, priceID);
}

bool PriceManager::GetUnlockData(const std::string& key, const std::string& priceID) {
  return SC::GetC<RoleData>()->GetRoleData(key, false) || CheckFree(key, priceID);
}

bool PriceManager::CheckFree(const std::string& key, const std::string& priceID) {
  const bool free = GetPaymentType(priceID) == PaymentType::Free;
  // Once saved, the flag answers in GetUnlockData before the price is asked for again.
  if (free) SaveUnlockData(key, true);
  return free;
}

void PriceManager::SaveUnlockData(const std::string& key, bool unlock) {
  SC::GetC<RoleData>()->SetRoleData(key, unlock, /*noCall=*/true);
}

void PriceManager::TypUnlockItem(const std::string& key, const std::string& priceID,
                                 engine::Callback<bool> callback) {
  const PriceData* price = GetData(priceID);
  if (price && price->PaymentType == PaymentType::AD) return;
  // `price` is tested here because EnoughPay is true for a missing row, which would unlock the
  // thing for nothing. Such a row reports false to the callback, while ItemManager::TypUnlockItem
  // stays silent.
  const bool enough = price && EnoughPay(priceID);
  if (enough) {
    PayByID(priceID);
    SaveUnlockData(key, true);
  }
  callback(enough);
}

void PriceManager::UnlockItem(const std::string& key, engine::Callback<> callback) {
  SaveUnlockData(key, true);
  callback();
}
