#pragma once

#include "engine/base/Handle.h"
#include "services/sdk/BaseAdSDK.h"

/// Adverts from the native mediation; its full-screen video serves as the interstitial.
class TarnSDK : public BaseAdSDK, public engine::Tracked {
 public:
  TarnSDK();

  void ShowBannerAd() override;
  void ShowInsertAd() override;
  void ShowRewardAd(const std::string& GUIName) override;

  /// A native message, "KIND;EVENT"; any that it does not know is ignored.
  void AdCallBack(const std::string& str);

 private:
  void SpendReward();
};
