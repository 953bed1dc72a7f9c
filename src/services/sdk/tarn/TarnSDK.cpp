/*
 * Sends advert requests to TarnAdManager and translates the native messages that come back into
 * AdManager events. The constructor installs both halves: the message receiver, and the listener
 * that clears the reward flag after a close.
 */
#include "services/sdk/tarn/TarnSDK.h"

#include "core/storage/RoleData.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "services/ads/AdManager.h"
#include "services/sdk/tarn/TarnAdManager.h"

TarnSDK::TarnSDK() {
  TarnAdManager::Instance().AddAdCallback({this, &TarnSDK::AdCallBack});
  SC::GetC<RoleData>()->Bind(AdManager::onAdClosed, {this, &TarnSDK::SpendReward});
}

void TarnSDK::ShowBannerAd() { TarnAdManager::Instance().BannerADShow(); }

void TarnSDK::ShowInsertAd() { TarnAdManager::Instance().FullVideoADShow(); }

void TarnSDK::ShowRewardAd(const std::string& GUIName) {
  BaseAdSDK::ShowRewardAd(GUIName);
  TarnAdManager::Instance().RewardADShow();
}

void TarnSDK::AdCallBack(const std::string& str) {
  // "RewardVideo;GetReward" splits into a kind and an event. "RewardVideo" alone has one part and
  // is dropped, as is a message of another kind, such as "Banner;Close".
  const auto parts = engine::Split(str, ';');
  if (parts.size() < 2 || (parts[0] != "RewardVideo" && parts[0] != "FullVideo")) return;
  const std::string kind = parts[0] == "RewardVideo" ? AdManager::Reward : AdManager::Insert;
  const std::string& event = parts[1];

  AdManager* ads = SC::GetC<AdManager>();
  if (event == "LoadSuccess") ads->AdmobCallback(kind, AdManager::onAdLoaded);
  if (event == "GetReward") ads->AdmobCallback(kind, AdManager::onRewarded);
  // "GetReward" raises the rewarded event and then a close, in that order, so the reward is known
  // by the time the close is handled. "Close" raises the close alone.
  if (event == "GetReward" || event == "Close") ads->AdmobCallback(kind, AdManager::onAdClosed);
}

// A watched video closes twice, with "GetReward" and with "Close". The reward is taken back as soon
// as every listener has heard the first, so that the second pays nothing.
void TarnSDK::SpendReward() {
  RoleData* player = SC::GetC<RoleData>();
  if (!player->GetRoleTempData(AdManager::onRewarded, false)) return;
  const auto takeBack = [player] {
    player->SetRoleTempData(AdManager::onRewarded, false, /*nocallback=*/true);
  };
  engine::Scene::Current().GetScheduler().CallAfter(0, {this, takeBack});
}
