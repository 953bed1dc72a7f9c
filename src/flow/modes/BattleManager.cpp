/*
 * Passes a level's start, step changes and clean-up to the managers that do the work. Clean-up has
 * two stages: ClearWinOrLose stops the play, and ClearAll runs that stage first if it has not run
 * yet and then takes down the rest.
 */
#include "flow/modes/BattleManager.h"

#include "core/storage/RoleData.h"
#include "core/timers/TimerManager.h"
#include "dressup/character/ControlManager.h"
#include "dressup/character/PlayerManager.h"
#include "dressup/garment/ClothManager.h"
#include "dressup/lace/BuffManager.h"
#include "flow/items/ItemManager.h"
#include "flow/require/RequireManager.h"
#include "flow/steps/StepManager.h"
#include "gallery/background/MapManager.h"
#include "paint/PaintManager.h"
#include "ui/effects/EffectManager.h"

void BattleManager::GameStart() {
  // Re-arms ClearWinOrLose, which would otherwise skip the new level's clean-up.
  Cleared = false;
  if (ControlManager::Ins) ControlManager::Ins->Stop(false);
  SC::GetC<PlayerManager>()->SetNowPlayerTag(StoreKeyLocal::PlayerEntity);
  SC::GetC<StepManager>()->Start();
}

void BattleManager::OneStepOver() { SC::GetC<StepManager>()->NextStep(); }

void BattleManager::LastStep() { SC::GetC<StepManager>()->LastStep(); }

void BattleManager::ClearWinOrLose() {
  if (Cleared) return;
  Cleared = true;
  if (ControlManager::Ins) ControlManager::Ins->Stop(true);
  SC::GetC<PlayerManager>()->ClearWinOrLose();
  SC::GetC<PaintManager>()->ClearAll();
  SC::GetC<BuffManager>()->ClearAll();
  SC::GetC<StepManager>()->ClearAll();
}

void BattleManager::ClearAll() {
  // Does nothing after a win or loss, but stops the play when a restart ends the level early.
  ClearWinOrLose();
  SC::GetC<MapManager>()->ClearAll();
  SC::GetC<ClothManager>()->ClearAll();
  SC::GetC<EffectManager>()->ClearAll();
  SC::GetC<RequireManager>()->ClearAll();
  SC::GetC<PlayerManager>()->ClearAll();
  SC::GetC<ItemManager>()->ClearAll();
  SC::GetC<RoleData>()->ClearOnceGameTempData();
  SC::GetC<TimerManager>()->RemoveTimer(TimerType::Battle);
}
