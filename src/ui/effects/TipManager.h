#pragma once

#include <string>

#include "core/registry/Singleton.h"

/// Tells the player why something cannot be done.
class TipManager : public Singleton<TipManager> {
 public:
  /// Shows that message for three seconds; nothing when it is missing or empty.
  void Tip(const std::string& stringID);
  /// Offers gold for watching an advert.
  void NoMoney();
  void UnlockCloset();
};
