/*
 * Reports game starts and results to analytics, turns the player's A/B cohort into prices, IDs and
 * advert choices, and passes advert calls on. The answers that depend on the test all start from
 * GetCurrentGroup, so the group names it returns must match those compared here. The start time,
 * the group under GM and the skip count are kept in RoleData.
 */
#include "core/config/GameSetting.h"
#include "core/facade/SmallManager.h"
#include "core/storage/RoleData.h"
#include "core/timers/TimerManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/modes/GameModeManager.h"
#include "services/ads/AdManager.h"
#include "services/sdk/ABTestManager.h"
#include "services/sdk/QvAnalyticsManager.h"

namespace {

std::string LevelText() { return SC::GetC<LevelManager>()->GetNowLevelS(ModeType::Demo); }

}  // namespace

void SmallManager::OnGameStarted() { SC::GetC<QvAnalyticsManager>()->OnGameStarted(LevelText()); }

void SmallManager::OnGameFinished(bool levelcompoent) {
  const float now = SC::GetC<TimerManager>()->GetTimeNow();
  // Without a stored start the default is `now`, so the length comes out as 0.
  const float seconds = now - SC::GetC<RoleData>()->GetRoleTempData("MissionStartTime", now);
  SC::GetC<QvAnalyticsManager>()->OnGameFinished(levelcompoent, seconds, LevelText());
}

std::optional<std::string> SmallManager::GetCurrentGroup() const {
  if (GameSetting::Ins()->GM) return SC::GetC<RoleData>()->GetRoleData("RoleGroup", "Default");
  auto cohort = SC::GetC<ABTestManager>()->GetCurrentGroup();
  if (cohort == "AB1-HighPrice") return "AB1";
  if (cohort == "AB2-DiyLowPrice") return "AB2";
  if (cohort == "AB3-DiyHighPrice") return "AB3";
  return cohort;
}

std::string SmallManager::GetPriceConfigKeyByABTest() const {
  const auto group = GetCurrentGroup();
  // An absent group matches neither name and gets "all", as AB2 does.
  return group == "AB1" || group == "AB3" ? "High" : "all";
}

std::string SmallManager::ChangeRequireGroupIDByABTest(const std::string& id) const {
  const auto group = GetCurrentGroup();
  const bool inTest = group == "AB1" || group == "AB2" || group == "AB3";
  const bool atHome = SC::GetC<GameModeManager>()->GetModeType(ModeType::Demo) == ModeType::Demo;
  // For AB1, "Demo2" becomes "Demo2_AB1". `inTest` comes first and guarantees that `group` holds a
  // value when it is read.
  return inTest && atHome && id == "Demo2" ? id + "_" + *group : id;
}

bool SmallManager::HasClosetPhotoInsert() const {
  // An absent group differs from both names, so the answer is then true.
  const auto group = GetCurrentGroup();
  return group != "AB1" && group != "AB2";
}

bool SmallManager::CheckHasPaintInsertAD() const { return GetCurrentGroup() != "AB2"; }

void SmallManager::ShowBannerAd() { SC::GetC<AdManager>()->ShowBannerAd(); }

void SmallManager::HideBanner() { SC::GetC<AdManager>()->HideBanner(); }

void SmallManager::ShowInsertAd() {
  SC::GetC<AdManager>()->ShowInsertAd();
  engine::LogDebug("ShowInsertAD");
}

void SmallManager::CheckSkipInsertAd() {
  auto* player = SC::GetC<RoleData>();
  player->AddRoleData(StoreKeyLocal::SkipTimes, 1);
  // The count is raised before it is read: the first skip gives 1 and no advert, the second gives
  // 2 and one.
  if (player->GetRoleData(StoreKeyLocal::SkipTimes, 0) % 2 == 0) ShowInsertAd();
}
