/*
 * Declares the advert overrides together with the two handlers that the publisher calls, one with
 * a load result and one with a reward result.
 */
#pragma once

#include "engine/base/Handle.h"
#include "services/sdk/BaseAdSDK.h"

/// Adverts from the publisher, which also spaces the interstitials.
class BrindleADSDK : public BaseAdSDK, public engine::Tracked {
 public:
  BrindleADSDK();

  void ShowBannerAd() override;
  void HideBanner() override;
  void ShowInsertAd() override;
  void ShowRewardAd(const std::string& GUIName) override;
  bool RewardAdIsReady() override;

  void MyRewardedVideoLoadedCallback(bool load);
  void RewardedADCallBack(bool reward);
};
