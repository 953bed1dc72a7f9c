/*
 * Shows or hides the bubble as the step changes, and fills it with a line of talk or with brush
 * icons. RoleData drives it: a new step type leads to RefeshItem, a new target requirement to
 * InitRequire. Both are bound while the component is enabled and use the nodes that OnCreate has
 * looked up.
 */
#include "dressup/character/PlayerTalkComponent.h"

#include "core/helpers/CHelper.h"
#include "core/registry/SC.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "dressup/character/PlayerManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "flow/items/ItemGroupManager.h"
#include "flow/items/ItemManager.h"
#include "flow/modes/GameModeManager.h"
#include "flow/require/RequireManager.h"
#include "flow/steps/StepManager.h"

void PlayerTalkComponent::Describe(engine::Fields& fields) { fields.Add("MaxCount", MaxCount); }

void PlayerTalkComponent::OnCreate() {
  // The member Node hides the type engine::Node inside this class, which is why InitRequire spells
  // the type out in full.
  Node = GetNode()->At("Item");
  ClothNode = Node->At("ClothNode");
  RequireNode = Node->At("RequireNode");
  CamNode = engine::Scene::Current().Find("PlayerIconCamera");
  if (!CamNode) return;
  // The portrait is whatever the camera renders into its target. The camera stays off until
  // RefeshItem turns it on with the bubble, so it does not render for a hidden picture.
  Node->At<engine::RawImage>("RawImage/Node/RawImage")->texture =
      CamNode->At<engine::Camera>(".")->target;
  CamNode->SetActive(false);
}

void PlayerTalkComponent::OnEnable() {
  auto* player = SC::GetC<RoleData>();
  // Bound ahead of the requirement, so that the first call has already shown or hidden RequireNode
  // when InitRequire tests whether it is active.
  player->Bind(StoreKeyLocal::StepType, {this, &PlayerTalkComponent::StepTypeChange}, true);
  player->Bind(StoreKeyLocal::TargetRequireID, {this, &PlayerTalkComponent::InitRequire}, true);
}

void PlayerTalkComponent::OnDisable() {
  auto* player = SC::GetC<RoleData>();
  player->UnBind(StoreKeyLocal::StepType, {this, &PlayerTalkComponent::StepTypeChange});
  player->UnBind(StoreKeyLocal::TargetRequireID, {this, &PlayerTalkComponent::InitRequire});
}

void PlayerTalkComponent::StepTypeChange() { RefeshItem(SC::GetC<StepManager>()->GetStepType()); }

void PlayerTalkComponent::RefeshItem(StepType type) {
  const GameModeManager* modes = SC::GetC<GameModeManager>();
  const bool talks = modes->IsSceneMode() && (type == StepType::Cloth || type == StepType::Require);
  Node->SetActive(talks);
  if (CamNode) CamNode->SetActive(talks);
  if (!talks) return;
  ClothNode->SetActive(type == StepType::Cloth);
  RequireNode->SetActive(type == StepType::Require);
  if (type != StepType::Cloth) return;
  // The mode and the talk type are matched by the names of their enumerators; a mode with no
  // namesake gets the talk for None.
  const auto topic = engine::EnumFromName<ClientTalkType>(engine::EnumName(modes->GetModeType()));
  ClothNode->At<engine::Text>("Text")->text =
      SC::GetC<PlayerManager>()->GetClientTalk(topic.value_or(ClientTalkType::None));
}

void PlayerTalkComponent::InitRequire() {
  if (!RequireNode->IsActiveInHierarchy()) return;
  engine::Node* iconTemplate = RequireNode->At("Group/Item");
  CHelper::HideItem(iconTemplate);
  auto* require = SC::GetC<RequireManager>();
  const RequireData* target = require->GetData(require->GetTargetRequireID().value_or(""));
  if (!target) return;
  int count = 0;
  for (const auto& [type, ids] : target->IDList) {
    // Only paint types become icons; the other types in the requirement are passed over and do not
    // count towards MaxCount.
    if (!ItemGroupManager::IsPaint(type)) continue;
    for (const std::string& id : ids) {
      if (const ItemBaseData* brush = SC::GetC<ItemManager>()->GetItemData(type, id)) {
        CHelper::CreateItem(iconTemplate)->At<engine::Image>("Image")->sprite = brush->UIImage;
        ++count;
      }
      // Leaves both loops at once: with MaxCount 3, the third icon ends the search, even with ids
      // and types still to come.
      if (count >= MaxCount) return;
    }
  }
}
