/*
 * Turns the finished marks in RequireList into a score, gold and stars. Sum is the common base:
 * the share of the score gives the stars, while the plain score gives the gold when no item pays
 * its own. A target requirement adds a bonus to both. The results depend on the marks at the time
 * of the call, so grading belongs after the last item is met and before ClearAll.
 */
#include <cmath>

#include "core/config/GameSetting.h"
#include "core/storage/RoleData.h"
#include "core/storage/RoleManager.h"
#include "core/types/StoreKeyLocal.h"
#include "flow/levels/LevelManager.h"
#include "flow/require/RequireManager.h"

namespace {

constexpr int kFreeHandStars = 2;

}  // namespace

// `field` selects what is added up. With a finished item of Score 3 and an open one of Score 5,
// the sum is 3 for finished items and 8 for all.
int RequireManager::Sum(int Require::*field, bool finishedOnly) const {
  int sum = 0;
  for (const auto& [family, items] : RequireList) {
    for (const Require& item : items) {
      if (item.Finished || !finishedOnly) sum += item.*field;
    }
  }
  return sum;
}

float RequireManager::GetRequireFinshedScorePer() const {
  if (!RequireData) return 0;
  int finished = Sum(&Require::Score, true);
  int total = Sum(&Require::Score, false);
  if (const auto target = GetTargetRequireID()) {
    const int bonus = GameSetting::Ins()->TragetRequireScale;
    // The bonus raises the total even on a miss. With 6 of 10 points and a bonus of 5, a hit gives
    // 11/15 and a miss 6/15.
    total += bonus;
    if (RequireData->ID == *target) finished += bonus;
  }
  return total == 0 ? 0 : float(finished) / float(total);
}

int RequireManager::GetRequireTotalScore() const {
  if (!RequireData) return 0;
  return Sum(&Require::Score, true) +
         (GetTargetRequireID() ? GameSetting::Ins()->TragetRequireScale : 0);
}

int RequireManager::GetRequireExtraGold() const { return Sum(&Require::EGold, true); }

int RequireManager::GetRequireTotalGold() const {
  // Item gold replaces the level's pay and isn't added to it. Otherwise BaseGold 20, a score of 30
  // and ScoreToGold 2 give 80.
  if (const int extra = GetRequireExtraGold(); extra > 0) return extra;
  const LevelData* level = SC::GetC<LevelManager>()->GetDataByLevel();
  return level ? level->BaseGold + GetRequireTotalScore() * level->ScoreToGold : 0;
}

// Adds to the player's stars on each call, so it should run once per level.
void RequireManager::StatisticeStar() {
  const float earned = GetRequireFinshedScorePer() * float(GameSetting::Ins()->RequireTotalStar);
  const bool freeHand = RequireData && RequireData->ClientType == RequireType::Nothing;
  // Rounds up, so a share of 0.5 with five stars to earn gives 2.5 and thus 3. A client of type
  // Nothing gets the fixed number whatever the share.
  const int stars = freeHand ? kFreeHandStars : int(std::ceil(earned));
  SC::GetC<RoleData>()->SetRoleTempData(StoreKeyLocal::ThisStar, stars, false, /*onceGame=*/true);
  SC::GetC<RoleManager>()->AddAllStar(stars);
}

int RequireManager::GetRequireStar() const {
  return SC::GetC<RoleData>()->GetRoleTempData(StoreKeyLocal::ThisStar, 0);
}
