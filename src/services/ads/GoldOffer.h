#pragma once

#include <string>

/// Gold for a rewarded advert, as much as a row of the price table says.
struct GoldOffer {
  /// 500 when the row is missing.
  int GetGold() const;
  /// Pays the player, with the effect that shows it.
  void Grant() const;

  std::string priceID;
};
