#pragma once

#include "core/registry/Singleton.h"

/// Starts a level's managers and clears them again.
class BattleManager : public Singleton<BattleManager> {
 public:
  void GameStart();
  void OneStepOver();
  void LastStep();
  /// Ends the play and leaves the dressed character on stage; only the first call of a level acts.
  void ClearWinOrLose();
  /// Removes all that the level made: objects, listeners, once-per-game values and Battle timers.
  void ClearAll();

 private:
  bool Cleared = false;
};
