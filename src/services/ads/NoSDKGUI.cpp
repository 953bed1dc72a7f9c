#include "services/ads/NoSDKGUI.h"

#include "core/storage/RoleData.h"
#include "engine/ui/controls/Button.h"
#include "services/ads/AdManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GUIStringLocal.h"

void NoSDKGUI::OnCreate() {
  GetNode()->At<engine::Button>("Btn/RewardBtn")->onClick.Add({this, &NoSDKGUI::Reward});
  GetNode()->At<engine::Button>("Btn/CloseBtn")->onClick.Add({this, &NoSDKGUI::Close});
}

void NoSDKGUI::OnEnable() { GetNode()->SetAsLastSibling(); }

void NoSDKGUI::End(bool rewarded) {
  RoleData* player = SC::GetC<RoleData>();
  SC::GetC<GUIManager>()->HideGUIBase(GUIStringLocal::NoSDKGUI);
  // Stored before the close is reported, because its listeners read it. A refusal writes false, so
  // an earlier reward cannot count again.
  player->SetRoleTempData(AdManager::onRewarded, rewarded, /*nocallback=*/true);
  SC::GetC<AdManager>()->AdmobCallback(AdManager::Reward, AdManager::onAdClosed);
  // Comes after the report, since AdmobCallback writes this value as well.
  player->SetRoleTempData(AdManager::onAdLoaded, true);
}
