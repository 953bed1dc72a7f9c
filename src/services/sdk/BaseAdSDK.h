#pragma once

#include <string>

#include "services/sdk/BaseSDK.h"

/// A source of adverts. It reports what happens to them through AdManager::AdmobCallback.
class BaseAdSDK : public BaseSDK {
 public:
  virtual void ShowBannerAd() {}
  virtual void HideBanner() {}
  /// An "insert" is an interstitial advert.
  virtual void ShowInsertAd() {}
  /// Records `GUIName` as the requester and takes back any earlier reward; an override calls this
  /// first.
  virtual void ShowRewardAd(const std::string& GUIName);
  /// By default the temporary value "onAdLoaded".
  virtual bool RewardAdIsReady();
  virtual bool InsertAdIsReady() { return false; }
  virtual void RequestInsertAd() {}
  virtual void RequestRewardAd() {}
};
