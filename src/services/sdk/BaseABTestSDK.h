#pragma once

#include <optional>
#include <string>

#include "services/sdk/BaseSDK.h"

/// Tells which A/B cohort the player is in, and what follows from that for adverts.
class BaseABTestSDK : public BaseSDK {
 public:
  virtual void InitABTest() {}
  virtual std::optional<std::string> GetCurrentGroup() { return std::nullopt; }
  virtual bool ShowFirstRewardAD() { return false; }
  virtual bool ShowOtherRewardAD() { return false; }
  /// Seconds between interstitial adverts; -1 for no opinion.
  virtual int GetInterADInterval() { return -1; }
};
