/*
 * Follows the saved step and shows the panel that belongs to it. Entering the garment step also
 * rebuilds the pager from the current mode's garment list and puts the first garment on.
 */
#include "flow/screens/game/SceneGUI.h"

#include "core/registry/SC.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "dressup/garment/ClothManager.h"
#include "engine/scene/Node.h"
#include "flow/items/ItemGroupManager.h"
#include "flow/steps/StepManager.h"
#include "ui/lists/PageView.h"
#include "ui/lists/UIList.h"

void SceneGUI::OnCreate() {
  ClothGroup = GetNode()->At("Group/ClothGroup");
  PageViewNode = ClothGroup->At<UIList>("PageView");
  PageViewComponent = ClothGroup->At<PageView>("PageView/Scroll View");
  RequireGroup = GetNode()->At("Group/RequireGroup");
}

void SceneGUI::OnEnable() {
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::StepType, {this, &SceneGUI::StepTypeChange}, true);
}

void SceneGUI::StepTypeChange() {
  const StepType step = SC::GetC<StepManager>()->GetStepType();
  // Each panel is set from its own comparison, so at any step other than these two both are
  // hidden.
  ClothGroup->SetActive(step == StepType::Cloth);
  RequireGroup->SetActive(step == StepType::Require);
  // This runs on every notice of the garment step, so a garment picked during an earlier visit
  // gives way to the first one.
  if (step == StepType::Cloth) RefreshAllClothPage();
}

void SceneGUI::RefreshAllClothPage() {
  const ItemIDs garments = SC::GetC<ItemGroupManager>()->GetModeItemIDList(ItemGroupType::Cloth);
  // The list and the pager get the same count, taken from one copy of the IDs. They must agree, or
  // pages and garments would no longer match.
  PageViewNode->Refresh(int(garments.size()));
  PageViewComponent->Init(int(garments.size()));
  PageViewComponent->PageTo(0);
  // front() on an empty list is undefined behaviour. Without garments the pager gets a count of 0
  // and the garment ID stays as it is.
  if (!garments.empty()) SC::GetC<ClothManager>()->SetClothID(garments.front());
}
