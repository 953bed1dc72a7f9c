#pragma once

#include "core/registry/Singleton.h"
#include "core/types/ModeType.h"

/// The player's profile: gold, stars and unlocked modes.
class RoleManager : public Singleton<RoleManager> {
 public:
  int GetGold() const;
  void AddGold(int count, bool nocallback = false);
  /// Announces "Gold" with no value, so that its displays catch up with a silent change.
  void CallbackGold();

  int GetAllStar() const;
  void AddAllStar(int count);

  bool GetModeUnlock(ModeType modeType, bool def = false) const;
  void SetModeUnlock(ModeType modeType, bool v);
  bool GetIsNewMode(ModeType modeType, bool def = false) const;
  void SetIsNewMode(ModeType modeType, bool v);
};
