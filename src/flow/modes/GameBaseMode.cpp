/*
 * Runs a played level from the events that GameModeManager passes on. Start opens the game screen,
 * whose callback starts the steps through BattleManager, and later step events take the same way.
 * A win leads through a timed show to the photo screen, a loss straight to the summary, and Over
 * returns to the Demo mode.
 */
#include "flow/modes/GameBaseMode.h"

#include "core/camera/CcameraManager.h"
#include "core/config/GameSetting.h"
#include "core/facade/SmallManager.h"
#include "core/timers/TimerManager.h"
#include "dressup/character/PlayerManager.h"
#include "flow/modes/BattleManager.h"
#include "flow/modes/GameModeManager.h"
#include "flow/require/RequireManager.h"
#include "flow/steps/StepGroupData.h"
#include "flow/steps/StepManager.h"
#include "gallery/background/MapManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/guide/GuideManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GUIStringLocal.h"

namespace {

void MoveCamera(CameraTransState state) {
  SC::GetC<CcameraManager>()->SetCamera(state, CcameraManager::kPlacementTime,
                                        StoreKeyLocal::PlayerEntity);
}

}  // namespace

void GameBaseMode::Enter() {
  RequireManager& requirements = *SC::GetC<RequireManager>();
  const RequireData* active = requirements.GetRequireData();
  if (active && active->ClientType != RequireType::Nothing) requirements.Ready();
}

void GameBaseMode::Start() {
  SC::GetC<MapManager>()->Start();
  SC::GetC<GuideManager>()->StartGuide();
  SC::GetC<GUIManager>()->HideGUI(GUIStringLocal::StartGUI);
  SC::GetC<GUIManager>()->ShowGUI(GUIStringLocal::GameGUI(), [] {
    SC::GetC<BattleManager>()->GameStart();
    SC::GetC<SmallManager>()->OnGameStarted();
  });
}

// A restart skips the show and the summary: it goes through game over, which clears the level and
// returns to the start screen.
void GameBaseMode::Restart() { SC::GetC<GameModeManager>()->GameOverEvent(); }

void GameBaseMode::OneStepStart() {
  StepManager& steps = *SC::GetC<StepManager>();
  if (steps.GetStepType() == StepType::Paint) return SC::GetC<MapManager>()->RandomBG();
  // A backdrop takes longer to decode than a frame lasts.
  const StepGroupData* group = steps.GetStepGroupData();
  // Offset 1 asks for the step after the current one. If that is a Paint step, its backdrop is
  // prepared now, ahead of the RandomBG call that the step itself makes.
  const StepData* next = group ? group->Find(steps.GetStepType(), 1) : nullptr;
  if (next && next->StepType == StepType::Paint) SC::GetC<MapManager>()->ReadyRandomBG();
}

void GameBaseMode::OneStepOver() { SC::GetC<BattleManager>()->OneStepOver(); }

void GameBaseMode::LastStep() { SC::GetC<BattleManager>()->LastStep(); }

void GameBaseMode::Win() {
  SC::GetC<GUIManager>()->HideGUI(GUIStringLocal::GameGUI());
  MoveCamera(CameraTransState::End);
  // One length serves both the turning and the delay, so the show ends when EndShow is due.
  const float seconds = GameSetting::Ins()->ClothEndShowTime;
  SC::GetC<PlayerManager>()->StartRotateAni(seconds);
  SC::GetC<PlayerManager>()->CreateScore();
  // ClearWinOrLose has already run and leaves Battle timers alone; ClearAll removes them, so
  // EndShow does not open the photo screen for a level that is gone.
  SC::GetC<TimerManager>()->CreateDelayTimeOne(TimerType::Battle, "Win", seconds,
                                               {this, &GameBaseMode::EndShow});
}

void GameBaseMode::EndShow() {
  SC::GetC<PlayerManager>()->StopRotateAni();
  SC::GetC<PlayerManager>()->ClearScore();
  MoveCamera(CameraTransState::Photo);
  SC::GetC<GUIManager>()->ShowGUI(GUIStringLocal::TakePhotoGUI);
  SC::GetC<EffectManager>()->ShowTransit(2);
  // The argument tells the two reports apart: false here at the end of the show, true from
  // GameOverEvent.
  SC::GetC<SmallManager>()->OnGameFinished(false);
}

// GameLoseEvent has just set LOSE; the summary event moves the state on to OVER within the same
// call.
void GameBaseMode::Lose() { SC::GetC<GameModeManager>()->GameSummaryEvent(); }

void GameBaseMode::Summary(bool) { SC::GetC<GUIManager>()->ShowGUI(GUIStringLocal::GameOverGUI); }

void GameBaseMode::Over() { SC::GetC<GameModeManager>()->ChangeMode(ModeType::Demo); }
