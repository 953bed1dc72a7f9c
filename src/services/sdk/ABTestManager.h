#pragma once

#include <optional>
#include <string>

#include "core/registry/Singleton.h"

/// The player's A/B cohort, from the current back-end. Without one there is no cohort, no advert is
/// asked for, and interstitials are 30 seconds apart.
class ABTestManager : public Singleton<ABTestManager> {
 public:
  std::optional<std::string> GetCurrentGroup() const;
  void InitABTest();
  bool ShowFirstRewardAD() const;
  bool ShowOtherRewardAD() const;
  int GetInterADInterval() const;
};
