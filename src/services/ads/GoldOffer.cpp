/*
 * Looks up and pays the gold for an advert. Grant reads the amount once, so the gold added and the
 * effect agree.
 */
#include "services/ads/GoldOffer.h"

#include "core/storage/RoleManager.h"
#include "flow/items/PriceManager.h"
#include "ui/effects/EffectManager.h"

int GoldOffer::GetGold() const {
  constexpr int kUsualGold = 500;
  const PriceData* row = SC::GetC<PriceManager>()->GetData(priceID);
  return row ? row->Price : kUsualGold;
}

void GoldOffer::Grant() const {
  const int gold = GetGold();
  SC::GetC<RoleManager>()->AddGold(gold);
  SC::GetC<EffectManager>()->RewardGoldEff(gold);
}
