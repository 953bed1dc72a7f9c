/*
 * Opens a dialog in place of a rewarded advert and publishes when one can be had.
 */
#include "services/ads/NoSDK.h"

#include "core/storage/RoleData.h"
#include "services/ads/AdManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GUIStringLocal.h"

NoSDK::NoSDK() { SC::GetC<RoleData>()->SetRoleTempData(AdManager::onAdLoaded, true); }

void NoSDK::ShowRewardAd(const std::string& GUIName) {
  BaseAdSDK::ShowRewardAd(GUIName);
  // Cleared before the dialog opens; NoSDKGUI::End sets it again.
  SC::GetC<RoleData>()->SetRoleTempData(AdManager::onAdLoaded, false);
  SC::GetC<GUIManager>()->ShowGUIBase(GUIStringLocal::NoSDKGUI);
}
