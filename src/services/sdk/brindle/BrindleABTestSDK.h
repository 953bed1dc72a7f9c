#pragma once

#include "services/sdk/BaseABTestSDK.h"

/// The cohort in which the publisher has put the player.
class BrindleABTestSDK : public BaseABTestSDK {
 public:
  /// Gives the publisher the cohort's interstitial pacing.
  void InitABTest() override;
  std::optional<std::string> GetCurrentGroup() override;
  bool ShowFirstRewardAD() override { return GetCurrentGroup() == "AB2"; }
  bool ShowOtherRewardAD() override { return GetCurrentGroup() == "AB1"; }
  int GetInterADInterval() override { return GetCurrentGroup() == "AB3" ? 20 : 30; }
};
