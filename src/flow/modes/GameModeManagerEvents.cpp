/*
 * Carries the level's events to the current mode and keeps the game state, the music and the other
 * managers in step with them. An event that changes the state sets it before it calls the mode, so
 * the hook sees the new state. Without a current mode the hooks are skipped, but the rest of each
 * event still happens.
 */
#include "core/facade/SmallManager.h"
#include "core/sound/SoundManager.h"
#include "core/storage/RoleData.h"
#include "core/storage/RoleManager.h"
#include "core/timers/TimerManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/modes/BattleManager.h"
#include "flow/modes/GameModeManager.h"
#include "flow/require/RequireManager.h"

void GameModeManager::Tell(void (BaseMode::*hook)()) {
  if (nowMode) (nowMode->*hook)();
}

void GameModeManager::Update(float dt) {
  if (nowMode) nowMode->Update(dt);
}

void GameModeManager::ReadyEvent() { Tell(&BaseMode::Ready); }

void GameModeManager::StartEvent() {
  SoundManager& sound = *SC::GetC<SoundManager>();
  sound.ChangeBGM(GetVS("BGM", "BGM"));
  sound.SystemRestoreMusic();
  SC::GetC<RoleData>()->SetRoleTempData("MissionStartTime", SC::GetC<TimerManager>()->GetTimeNow());
  mState = GameState::GAME;
  Tell(&BaseMode::Start);
}

void GameModeManager::RestartEvent() { Tell(&BaseMode::Restart); }

void GameModeManager::GamePauseEvent() {
  SC::GetC<SoundManager>()->StopBGM();
  mState = GameState::PAUSE;
  Tell(&BaseMode::Pause);
}

void GameModeManager::ContinueEvent() {
  SC::GetC<SoundManager>()->PlayBGM();
  mState = GameState::GAME;
  Tell(&BaseMode::Continue);
}

void GameModeManager::GameInterruptEvent() {
  mState = GameState::OVER;
  Tell(&BaseMode::Interrupt);
}

void GameModeManager::OneStepStartEvent() { Tell(&BaseMode::OneStepStart); }

void GameModeManager::OneStepOverEvent() { Tell(&BaseMode::OneStepOver); }

void GameModeManager::LastStepEvent() { Tell(&BaseMode::LastStep); }

void GameModeManager::CheckWinLoseEvent() { Tell(&BaseMode::CheckWinLose); }

void GameModeManager::GameWinEvent() {
  // The play is stopped first, because the Win hook starts its show on the same character.
  ClearWinOrLose();
  mState = GameState::OVER;
  Tell(&BaseMode::Win);
}

void GameModeManager::GameLoseEvent() {
  ClearWinOrLose();
  mState = GameState::LOSE;
  Tell(&BaseMode::Lose);
}

void GameModeManager::GameSummaryEvent() {
  mState = GameState::OVER;
  // The stars, the saved design and the "LevelReward..." values are in place before Summary opens
  // the next screen.
  StatisticsData();
  if (nowMode) nowMode->Summary(true);
}

void GameModeManager::ClearWinOrLose() { SC::GetC<BattleManager>()->ClearWinOrLose(); }

void GameModeManager::ClearAll() { SC::GetC<BattleManager>()->ClearAll(); }

void GameModeManager::StatisticsData() {
  // The design is saved with its stars, so those come first.
  SC::GetC<RequireManager>()->Statistics();
  SC::GetC<RoleManager>()->AddSaveData();
  // This still works with the level just played, since GameOverEvent raises the count only later.
  SC::GetC<LevelManager>()->Statistics();
}

void GameModeManager::GameOverEvent() {
  SC::GetC<SmallManager>()->OnGameFinished(true);
  // Counts for the mode just played, so it must come before Over, which makes Demo current.
  SC::GetC<LevelManager>()->AddLevel(1);
  // Clearing after Over would also hit what the Demo mode has just set up for the next client.
  ClearAll();
  mState = GameState::OVER;
  Tell(&BaseMode::Over);
}
