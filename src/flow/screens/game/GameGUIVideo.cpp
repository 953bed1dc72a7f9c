/*
 * Adapts the base game screen to a reduced layout by deciding which of its nodes are visible. The
 * mode settles the scene node at each enabling, while the current step settles the requirement
 * panel and the garment group. Within the garment step, the chosen garment settles whether the
 * player can go on.
 */
#include "flow/screens/game/GameGUIVideo.h"

#include "core/registry/SC.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "flow/modes/GameModeManager.h"
#include "flow/steps/StepManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GUIStringLocal.h"

void GameGUIVideo::Describe(engine::Fields& fields) {
  fields.Add("RequireGUINode", RequireGUINode).Add("SceneNode", SceneNode);
  fields.Add("GuideNode", GuideNode).Add("ClothHandTip", ClothHandTip);
}

void GameGUIVideo::OnEnable() {
  GameGUIBase::OnEnable();
  // Asked again at every enabling, since the mode can differ from one showing to the next.
  SceneNode->SetActive(SC::GetC<GameModeManager>()->IsSceneMode());
}

void GameGUIVideo::OnStart() {
  GameGUIBase::OnStart();
  GetNode()->At<engine::Button>("Btn/SettingBtn")->onClick.Add({this, &GameGUIVideo::SettingGame});
}

void GameGUIVideo::SettingGame() {
  // The settings open on top: this screen is not hidden, so closing them needs no call to bring it
  // back.
  SC::GetC<GUIManager>()->ShowGUI(GUIStringLocal::GameSettingGUI);
}

void GameGUIVideo::ActiveRequireGUINode(bool v) { RequireGUINode->SetActive(v); }

// Only the Buff and Cloth branches set the requirement panel directly, to hidden and shown. Any
// step without a branch leaves it as it was and goes straight on to the groups.
void GameGUIVideo::StepTypeChange() {
  const StepType step = SC::GetC<StepManager>()->GetStepType();
  if (step == StepType::Buff) {
    ActiveRequireGUINode(false);
  } else if (step == StepType::Paint) {
    PaintClothChange();
  } else if (step == StepType::Cloth) {
    // From here on, a change of the garment ID reaches ClothIDChange, which keeps the next button
    // up to date.
    SC::GetC<RoleData>()->Bind(StoreKeyLocal::ClothID, {this, &GameGUIVideo::ClothIDChange}, true);
    ActiveRequireGUINode(true);
  }
  RefeshGroupActive(step);
}

// Handles the garment group here and leaves the rest to the base class, so both parts must run for
// a step change to be complete.
void GameGUIVideo::RefeshGroupActive(StepType type) {
  ClothGroup->SetActive(type == StepType::Cloth);
  GameGUIBase::RefeshGroupActive(type);
}

// The button for the next step stays hidden until a garment is chosen, so the step cannot be left
// through it without one.
void GameGUIVideo::ClothIDChange() { ClothGroup->At("NextBtn")->SetActive(IsClothChosen()); }
