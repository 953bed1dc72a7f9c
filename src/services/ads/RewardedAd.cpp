/*
 * Links an advert to its requester: Request passes the ID along, and OutcomeFor compares it with
 * the stored one once the advert has closed.
 */
#include "services/ads/RewardedAd.h"

#include "core/storage/RoleData.h"
#include "services/ads/AdManager.h"

bool RewardedAd::Request(const std::string& adID) {
  AdManager* ads = SC::GetC<AdManager>();
  if (!ads->RewardAdIsReady()) return false;
  ads->ShowRewardAd(adID);
  return true;
}

RewardedAd::Outcome RewardedAd::OutcomeFor(const std::string& adID) {
  const RoleData* player = SC::GetC<RoleData>();
  if (player->GetRoleTempData(AdManager::AdRequestSendGUI, std::nullopt) != adID) {
    return Outcome::NotMine;
  }
  // If no reward value was ever stored, the default false makes the outcome Unrewarded.
  return player->GetRoleTempData(AdManager::onRewarded, false) ? Outcome::Rewarded
                                                               : Outcome::Unrewarded;
}
