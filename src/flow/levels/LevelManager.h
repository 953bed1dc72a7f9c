#pragma once

#include <map>

#include "core/config/Table.h"
#include "core/registry/Singleton.h"
#include "core/types/ModeType.h"
#include "flow/levels/LevelData.h"

/// Counts the levels of each mode, from 1; the Demo mode's count covers all modes. A change is
/// announced as "Level", with no value.
class LevelManager : public Singleton<LevelManager> {
 public:
  void Init() override;

  int GetNowLevelI(ModeType mode = ModeType::NowMode) const;
  std::string GetNowLevelS(ModeType mode = ModeType::NowMode) const;
  void AddLevel(int add, ModeType mode = ModeType::NowMode);
  /// Makes `v` the current Demo level.
  void SetLevel(int v);

  /// The last of the mode's rows that has begun by that level, if any.
  std::optional<std::string> GetIDByLevel(ModeType mode, int level) const;
  /// That row, or null. No level stands for the mode's current one.
  const LevelData* GetDataByLevel(ModeType mode = ModeType::NowMode, std::optional<int> level = {});
  /// The experience that the current level earns.
  int GetAddExp();

  /// Creates the character, dresses it and sets it walking in; then calls `action`.
  void Start(engine::Callback<> action);
  /// At the summary: adds the experience, unlocks a garment whose day has come, and leaves what the
  /// reward screen shows in the temporary values "LevelReward...".
  void Statistics();

 private:
  const engine::Json& RowsOf(ModeType mode) const;

  engine::Json ConfigList;
  std::map<ModeType, RecordCache<LevelData>> dataConfig;
};
