#include "services/sdk/BaseAdSDK.h"

#include "core/storage/RoleData.h"
#include "services/ads/AdManager.h"

void BaseAdSDK::ShowRewardAd(const std::string& GUIName) {
  SC::GetC<RoleData>()->SetRoleTempData(AdManager::onRewarded, false);
  SC::GetC<RoleData>()->SetRoleTempData(AdManager::AdRequestSendGUI, GUIName);
}

bool BaseAdSDK::RewardAdIsReady() {
  return SC::GetC<RoleData>()->GetRoleTempData(AdManager::onAdLoaded, false);
}
