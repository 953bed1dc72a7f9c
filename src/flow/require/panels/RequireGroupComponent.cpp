/*
 * Runs the step in which a client's requirement is shown and a random client can be accepted or
 * declined. When the step type becomes Require, RefreshRequire shows the node that suits the
 * active requirement and fills in the button texts. Accepting moves to the next step, while
 * declining replaces the requirement and goes back. A requirement has to be active before the step
 * begins, or an error is logged and the nodes stay as they were.
 */
#include "flow/require/panels/RequireGroupComponent.h"

#include "core/registry/SC.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "dressup/character/PlayerManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "flow/modes/GameModeManager.h"
#include "flow/require/RequireManager.h"
#include "flow/steps/StepManager.h"

void RequireGroupComponent::OnCreate() {
  VipItem = GetNode()->At("VipRequire");
  RandomItem = GetNode()->At("RandomRequire");
  // Added on creation and not in OnEnable, so that enabling the component again doesn't add the
  // handlers twice.
  RandomItem->At<engine::Button>("Enter")->onClick.Add({this, &RequireGroupComponent::EnterGame});
  RandomItem->At<engine::Button>("Cancle")->onClick.Add({this, &RequireGroupComponent::CancleGame});
}

void RequireGroupComponent::OnEnable() {
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::StepType,
                             {this, &RequireGroupComponent::StepTypeChange}, true);
}

void RequireGroupComponent::OnDisable() {
  SC::GetC<RoleData>()->UnBind(StoreKeyLocal::StepType,
                               {this, &RequireGroupComponent::StepTypeChange});
}

void RequireGroupComponent::Update() {
  // Goes through CancleGame like the button, so the same readiness check applies to the key.
  if (engine::Input::Get().KeyDown(engine::Key::Y)) CancleGame();
}

void RequireGroupComponent::StepTypeChange() {
  if (SC::GetC<StepManager>()->GetStepType() == StepType::Require) RefreshRequire();
}

void RequireGroupComponent::RefreshRequire() {
  const RequireData* data = SC::GetC<RequireManager>()->GetRequireData();
  if (!data) {
    engine::LogError("Require Erro: RequireGroupComponent");
    return;
  }
  VipItem->SetActive(data->ClientType == RequireType::Vip);
  // Compared with Random itself, so a client of type Nothing shows neither node.
  RandomItem->SetActive(data->ClientType == RequireType::Random);
  if (!RandomItem->IsActive()) return;
  const PlayerManager* players = SC::GetC<PlayerManager>();
  RandomItem->At<engine::Text>("Enter/Text")->text = players->GetClientTalk(ClientTalkType::Take);
  RandomItem->At<engine::Text>("Cancle/Text")->text = players->GetClientTalk(ClientTalkType::Skip);
}

void RequireGroupComponent::EnterGame() { SC::GetC<StepManager>()->NextStepBtnClick(); }

void RequireGroupComponent::CancleGame() {
  // Checked before anything changes, so a press that comes too early neither draws a requirement
  // nor leaves the step.
  if (!SC::GetC<StepManager>()->StepButtonsReady()) return;
  // Drawn before the step back, so the new requirement is already active when the earlier step
  // starts.
  SC::GetC<RequireManager>()->RefreshRequireData();
  SC::GetC<GameModeManager>()->LastStepEvent();
}
