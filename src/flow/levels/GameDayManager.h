#pragma once

#include "core/registry/Singleton.h"

/// The game's own days, from 1, which pass with experience and not with the calendar. Changes are
/// announced as "GameDay", "FinishExp" and "Exp".
class GameDayManager : public Singleton<GameDayManager> {
 public:
  static constexpr int kToday = -1;

  void Init() override;

  int GetNowDayI() const;
  std::string GetNowDayS() const;
  void AddNowDay(int add);
  /// The experience gathered within the current day.
  int GetFinishedExp() const;
  void SetFinishedExp(int exp);
  /// Several days may pass at once; the rest counts towards the next.
  void AddExp(int add);

  /// The last row that has begun by that day; or null.
  const engine::Json* GetData(int day = kToday) const;
  /// The experience that completes the day: at least 1, and 3 without a row.
  int GetThisDayNeedExp(int day = kToday) const;
  /// The experience up to the start of that day, taking one row for each day. Past the table's end
  /// it counts the day itself too.
  int GetTotalExpByDay(int day) const;
  /// Between the starts of two days; never negative.
  int GetOffExp(int nowDay, int needDay) const;
  /// All gathered so far, on the scale of GetTotalExpByDay.
  int GetExtraExp() const;

 private:
  void CheckRefreshDay();
};
