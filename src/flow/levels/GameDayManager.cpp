/*
 * Turns experience into game days. AddExp feeds two saved counters: Exp, which just accumulates
 * here, and FinishExp, from which CheckRefreshDay subtracts the cost of each day that passes. The
 * cost comes from the table row in force on that day. AddNowDay and SetFinishedExp change their
 * counter without checking whether a day is complete.
 */
#include "flow/levels/GameDayManager.h"

#include <algorithm>

#include <climits>
#include "core/config/Table.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"

namespace {

constexpr int kDefaultNeed = 3;

/// A day that needed nothing would never stop passing.
int NeedOf(const engine::Json* row) {
  return row ? std::max(RowInt(*row, {"GameDayConfig", "NeedCloth"}), 1) : kDefaultNeed;
}

}  // namespace

void GameDayManager::Init() { LoadTable("Config\\GameDayConfig"); }

int GameDayManager::GetNowDayI() const {
  // The save counts days passed, so 4 means day 5, and a negative count reads as day 1. Adding 1.0
  // moves the sum to double, where INT_MAX + 1 does not overflow before it is clamped.
  return SaturatedInt(std::max(SC::GetC<RoleData>()->GetRoleData(StoreKeyLocal::GameDay, 0), 0) +
                      1.0);
}

std::string GameDayManager::GetNowDayS() const { return std::to_string(GetNowDayI()); }

void GameDayManager::AddNowDay(int add) {
  SC::GetC<RoleData>()->AddRoleData(StoreKeyLocal::GameDay, add);
}

int GameDayManager::GetFinishedExp() const {
  return SC::GetC<RoleData>()->GetRoleData(StoreKeyLocal::FinishExp, 0);
}

void GameDayManager::SetFinishedExp(int exp) {
  SC::GetC<RoleData>()->SetRoleData(StoreKeyLocal::FinishExp, exp);
}

void GameDayManager::AddExp(int add) {
  SC::GetC<RoleData>()->AddRoleData(StoreKeyLocal::Exp, add);
  SC::GetC<RoleData>()->AddRoleData(StoreKeyLocal::FinishExp, add);
  CheckRefreshDay();
}

void GameDayManager::CheckRefreshDay() {
  while (GetFinishedExp() >= GetThisDayNeedExp()) {
    const int need = GetThisDayNeedExp();
    // Under the last row all days are alike and pass in one go, however many a save may claim.
    const int days = GetData() == GetData(INT_MAX) ? GetFinishedExp() / need : 1;
    // With no rows the need is 3, so 8 experience passes 8 / 3 = 2 days and leaves 2. `need` was
    // read before AddNowDay, which may bring another row into force.
    const int rest = GetFinishedExp() - days * need;
    AddNowDay(days);
    SetFinishedExp(rest);
  }
}

const engine::Json* GameDayManager::GetData(int day) const {
  if (day < 0) day = GetNowDayI();
  const engine::Json* found = nullptr;
  for (const engine::Json& row : config) {
    // The last match wins, so rows must be sorted by Day. With rows for days 1, 2 and 5, day 3
    // uses the row for day 2.
    if (RowInt(row, {"GameDayConfig", "Day"}) <= day) found = &row;
  }
  return found;
}

int GameDayManager::GetThisDayNeedExp(int day) const { return NeedOf(GetData(day)); }

int GameDayManager::GetTotalExpByDay(int day) const {
  const int rows = int(config.size());
  double total = 0;
  // Rows count by position, not by their Day. With needs of 2, 4 and 6, day 3 adds the first two
  // and gives 6.
  for (int i = 0; i < rows && i + 1 < day; ++i) total += NeedOf(&config[i]);
  if (day > rows) total += double(day - rows) * NeedOf(rows > 0 ? &config.back() : nullptr);
  return SaturatedInt(total);
}

int GameDayManager::GetOffExp(int nowDay, int needDay) const {
  return nowDay >= needDay ? 0 : GetTotalExpByDay(needDay) - GetTotalExpByDay(nowDay);
}

int GameDayManager::GetExtraExp() const {
  return SaturatedInt(double(GetFinishedExp()) + GetTotalExpByDay(GetNowDayI()));
}
