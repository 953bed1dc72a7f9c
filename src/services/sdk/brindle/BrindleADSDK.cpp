/*
 * Forwards advert requests to the publisher and turns its rewarded-video answers into AdManager
 * events. The load handler is registered once, at construction, while the outcome handler goes
 * along with each rewarded request.
 */
#include "services/sdk/brindle/BrindleADSDK.h"

#include "core/storage/RoleData.h"
#include "engine/publisher/Publisher.h"
#include "services/ads/AdManager.h"

using engine::Publisher;

BrindleADSDK::BrindleADSDK() {
  Publisher::Get().OnRewardedLoaded({this, &BrindleADSDK::MyRewardedVideoLoadedCallback});
}

void BrindleADSDK::ShowBannerAd() { Publisher::Get().ShowBanner(); }

void BrindleADSDK::HideBanner() { Publisher::Get().HideBanner(); }

void BrindleADSDK::ShowInsertAd() { Publisher::Get().ShowInterstitial(); }

void BrindleADSDK::ShowRewardAd(const std::string& GUIName) {
  BaseAdSDK::ShowRewardAd(GUIName);
  Publisher::Get().ShowRewarded({this, &BrindleADSDK::RewardedADCallBack});
}

bool BrindleADSDK::RewardAdIsReady() { return Publisher::Get().IsRewardedAvailable(); }

void BrindleADSDK::MyRewardedVideoLoadedCallback(bool load) {
  if (load) SC::GetC<AdManager>()->AdmobCallback(AdManager::Reward, AdManager::onAdLoaded);
}

void BrindleADSDK::RewardedADCallBack(bool reward) {
  // Stored before the close is announced, so that whoever handles the close already finds the flag
  // set. A close without a reward leaves the flag untouched.
  if (reward) SC::GetC<RoleData>()->SetRoleTempData(AdManager::onRewarded, true);
  SC::GetC<AdManager>()->AdmobCallback(AdManager::Reward, AdManager::onAdClosed);
}
