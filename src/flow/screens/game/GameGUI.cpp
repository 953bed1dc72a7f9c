/*
 * Decides which panels of the level screen show for the current step. Enabling binds
 * StepTypeChange to the stored step and disabling unbinds it. At each change the requirement
 * panels are set first, and RefeshGroupActive then shows the group of the step. The garment step
 * also binds ClothIDChange, which keeps the next buttons and the hands in line with the garment
 * chosen.
 */
#include "flow/screens/game/GameGUI.h"

#include "core/registry/SC.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/scene/Node.h"
#include "flow/modes/GameModeManager.h"
#include "flow/steps/StepManager.h"
#include "ui/guide/GuideManager.h"

void GameGUI::OnCreate() {
  GameGUIBase::OnCreate();
  RequireGUINode1 = GetNode()->At("Require/RequireItem1");
  RequireGUINode2 = GetNode()->At("Require/RequireItem2");
  ClothGroup_Scene = GetNode()->At("Group/ClothGroup_Scene");
  RequireGroup = GetNode()->At("Group/RequireGroup");
  // ClothGroup is found by the base's OnCreate, which therefore has to run first.
  ClothHandTip = ClothGroup->At("Hand");
  GuideNode = ClothGroup->At("GuideHand");
}

void GameGUI::OnDisable() { StopFollowingSteps(); }

void GameGUI::StepTypeChange() {
  const StepType step = SC::GetC<StepManager>()->GetStepType();
  if (step == StepType::Buff) {
    ActiveRequireGUI2(false);
  } else if (step == StepType::Paint) {
    ActiveRequireGUI1(false);
    ActiveRequireGUI2(true);
    PaintClothChange();
    // Has to run before RefeshGroupActive: the hand hangs in ClothGroup, and once that is hidden
    // the hand no longer counts as in view and its step would stay unfinished.
    CheckNextGuide();
  } else if (step == StepType::Cloth) {
    SC::GetC<RoleData>()->Bind(StoreKeyLocal::ClothID, {this, &GameGUI::ClothIDChange}, true);
    ActiveRequireGUI1(true);
    ActiveRequireGUI2(false);
  } else if (step == StepType::Require) {
    // After a step back it would still show the wish that is now being chosen again.
    ActiveRequireGUI2(false);
  }
  RefeshGroupActive(step);
}

void GameGUI::ActiveRequireGUI1(bool v) {
  RequireGUINode1->SetActive(v && !SC::GetC<GameModeManager>()->IsSceneMode());
}

void GameGUI::ActiveRequireGUI2(bool v) { RequireGUINode2->SetActive(v); }

void GameGUI::RefeshGroupActive(StepType type) {
  const bool scene = SC::GetC<GameModeManager>()->IsSceneMode();
  ClothGroup->SetActive(type == StepType::Cloth && !scene);
  ClothGroup_Scene->SetActive(type == StepType::Cloth && scene);
  RequireGroup->SetActive(type == StepType::Require);
  GameGUIBase::RefeshGroupActive(type);
}

void GameGUI::ClothIDChange() {
  const bool chosen = IsClothChosen();
  const GuideManager* guide = SC::GetC<GuideManager>();
  ClothGroup->At("NextBtn")->SetActive(chosen);
  ClothGroup_Scene->At("NextBtn")->SetActive(chosen);
  GuideNode->SetActive(chosen && !guide->GetGuideFinished(GuideStep::Next));
  // The two hands exclude each other, since one needs a chosen garment and the other needs none.
  // With the base garment on and the Cloth step finished, this one shows.
  ActiveClothHandTip(!chosen && guide->GetGuideFinished(GuideStep::Cloth));
}
