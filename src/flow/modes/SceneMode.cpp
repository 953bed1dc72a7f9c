/*
 * Plays a level in a scene where the client is at first shown as an icon player. Enter draws a
 * requirement, Start adds the scene's background and player to the base start, and OneStepStart
 * prepares the Cloth, Require and Buff steps. At the Buff step the icon goes and the client takes
 * the stage.
 */
#include "flow/modes/SceneMode.h"

#include "dressup/character/PlayerManager.h"
#include "dressup/garment/ClothManager.h"
#include "flow/modes/GameModeManager.h"
#include "flow/require/RequireManager.h"
#include "flow/steps/StepManager.h"
#include "gallery/background/MapManager.h"
#include "ui/effects/EffectManager.h"

void SceneMode::Enter() { SC::GetC<RequireManager>()->Ready(); }

void SceneMode::Start() {
  GameBaseMode::Start();
  SC::GetC<MapManager>()->ChangeBG(SC::GetC<GameModeManager>()->GetModeType());
  PlayerManager* players = SC::GetC<PlayerManager>();
  players->SwitchModePlayer(std::nullopt, {players, &PlayerManager::CreateIconPlayer});
}

// Replaces the base hook without calling it, so a Paint step asks for no random background here.
void SceneMode::OneStepStart() {
  switch (SC::GetC<StepManager>()->GetStepType()) {
    case StepType::Cloth:
      SC::GetC<ClothManager>()->SetClothID(std::nullopt);
      break;
    case StepType::Require:
      ChooseTarget();
      break;
    case StepType::Buff:
      BringClientOnStage();
      break;
    default:
      break;
  }
}

void SceneMode::ChooseTarget() {
  RequireManager& requirements = *SC::GetC<RequireManager>();
  const RequireData* active = requirements.GetRequireData();
  if (!active) return;
  // A Vip gets a drawn target and a Random client its own requirement; for other kinds the target
  // is left as it is.
  if (active->ClientType == RequireType::Vip) {
    requirements.SetTargetRequireID(requirements.RandomTargetRequireID());
  } else if (active->ClientType == RequireType::Random) {
    requirements.SetTargetRequireID(active->ID);
  }
}

void SceneMode::BringClientOnStage() {
  SC::GetC<EffectManager>()->ShowTransit(2);
  PlayerManager& players = *SC::GetC<PlayerManager>();
  players.ClearIconPlayer();
  // Uses the player group of the Demo mode, not the scene's own.
  players.SwitchModePlayer(players.GetPlayerGroupID(ModeType::Demo));
  players.SetPlayerTrans(CameraTransState::Buff, 0.2f, StoreKeyLocal::PlayerEntity);
}
