/*
 * Keeps the step panels of a level screen and a registry of tabs and pages, keyed by group and
 * then by piece. Enabling binds the screen to the stored step, and the derived StepTypeChange
 * picks what to show. For flat painting, PaintClothChange empties the painting group, makes one
 * pager and a tab for each piece, and has PaintManager create its items. A click on a tab sets the
 * current piece, and the notice of that change moves the camera and marks the tab.
 */
#include "flow/screens/game/GameGUIBase.h"

#include "core/camera/CcameraManager.h"
#include "core/config/GameSetting.h"
#include "core/helpers/CHelper.h"
#include "core/registry/SC.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "dressup/garment/ClothManager.h"
#include "dressup/garment/screens/ClothPageView.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "flow/screens/GuideHint.h"
#include "paint/PaintManager.h"

using engine::Node;

GameGUIBase::SubStepNode& GameGUIBase::GetSubStepNode(const std::string& nodeType,
                                                      const std::string& GroupID) {
  return GetNodeGroup(GroupID)[nodeType];
}

void GameGUIBase::AddSubStepNode(const std::string& nodeType, Node* stepItem, Node* btnItem,
                                 const std::string& GroupID) {
  SubStepNode& node = GetSubStepNode(nodeType, GroupID);
  if (stepItem) node.StepItem = stepItem;
  if (btnItem) node.BtnItem = btnItem;
}

ClothPageView* GameGUIBase::GetPaintItemParent(ClothSubType type) {
  // Asking for an unknown piece adds an empty node to the group; its null page then gives the null
  // result.
  const Node* page = GetSubStepNode(engine::EnumName(type), StoreKeyLocal::PaintCloth).StepItem;
  return page ? page->Get<ClothPageView>() : nullptr;
}

void GameGUIBase::ActiveClothHandTip(bool v) { CHelper::SetVisible(ClothHandTip, v); }

void GameGUIBase::CheckNextGuide() {
  if (GuideNode) GuideHint{GuideNode, GuideStep::Next}.Follow();
}

void GameGUIBase::OnCreate() {
  Ins = this;
  ClothGroup = GetNode()->At("Group/ClothGroup");
  BuffGroup = GetNode()->At("Group/BuffGroup");
  PaintGroup = GetNode()->At("Group/PaintGroup");
  PaintClothPanel = PaintGroup->At("Parent/Cloth");
  ClothBtnItem = PaintClothPanel->At("BtnParent/Btn");
  ClothPaintItem = PaintClothPanel->At("ClothPaintParent/Item");
  // Both are templates from which CreateItem makes the tabs and the page, so they aren't shown
  // themselves.
  ClothBtnItem->SetActive(false);
  ClothPaintItem->SetActive(false);
}

void GameGUIBase::OnEnable() {
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::StepType, {this, &GameGUIBase::StepTypeChange}, true);
}

void GameGUIBase::StopFollowingSteps() {
  SC::GetC<RoleData>()->UnBind(StoreKeyLocal::StepType, {this, &GameGUIBase::StepTypeChange});
}

void GameGUIBase::RefeshGroupActive(StepType type) {
  PaintGroup->SetActive(type == StepType::Paint);
  BuffGroup->SetActive(type == StepType::Buff);
  // Goes with PaintClothChange, which builds nothing for this panel when painting is done on the
  // model.
  PaintClothPanel->SetActive(!GameSetting::Ins()->PaintOnModel);
}

bool GameGUIBase::IsClothChosen() {
  const auto id = SC::GetC<ClothManager>()->GetClothID();
  return id && *id != StoreKeyLocal::BaseClothID;
}

void GameGUIBase::PaintClothChange() {
  if (GameSetting::Ins()->PaintOnModel) return;
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::ClothSubType, {this, &GameGUIBase::ClothSubTypeChange});
  CHelper::HideItem(ClothBtnItem);
  CHelper::HideItem(ClothPaintItem);
  // Emptied before the new tabs are entered; otherwise a piece that the last garment had and this
  // one lacks would keep its entry.
  CleareNodeGroup(StoreKeyLocal::PaintCloth);

  // One page serves the whole garment: each tab is registered with this same node, so
  // GetPaintItemParent gives the same pager for each piece.
  Node* viewItem = CHelper::CreateItem(ClothPaintItem);
  if (auto* pager = viewItem->Get<ClothPageView>()) pager->Init();
  if (const ClothData* design = SC::GetC<ClothManager>()->GetData()) {
    for (const ClothSubData& piece : design->SubDataList) CreatePaintClothView(piece, viewItem);
  }
  // Comes last, because GetPaintItemParent finds the pager of a piece only once its tab is
  // registered.
  SC::GetC<PaintManager>()->CreatePaintItems();
}

void GameGUIBase::CreatePaintClothView(const ClothSubData& data, Node* viewItem) {
  Node* tab = CHelper::CreateItem(ClothBtnItem);
  // Both looks get the caption and the picture, since RefeshPaintClothBtn only switches between
  // them.
  for (const Node* look : {tab->At("Choose"), tab->At("NoChoose")}) {
    look->At<engine::Text>("Text")->text = data.UIName();
    look->At<engine::Image>("Image")->sprite = data.UIBtnImage;
  }
  auto& click = tab->Get<engine::Button>()->onClick;
  click.Clear();
  // The type is copied into the listener, which may outlast the reference to the piece.
  click.Add([type = data.ClothSubType] { SC::GetC<ClothManager>()->SetClothSubType(type); });
  AddSubStepNode(engine::EnumName(data.ClothSubType), viewItem, tab, StoreKeyLocal::PaintCloth);
}

void GameGUIBase::ClothSubTypeChange() {
  const ClothSubType type = SC::GetC<ClothManager>()->GetClothSubType();
  SC::GetC<CcameraManager>()->SetCamera(CcameraManager::GetCameraState(engine::EnumName(type)),
                                        CcameraManager::kPlacementTime,
                                        StoreKeyLocal::PlayerEntity);
  RefeshPaintClothBtn(type);
}

void GameGUIBase::RefeshPaintClothBtn(ClothSubType type) {
  for (const auto& [name, node] : GetNodeGroup(StoreKeyLocal::PaintCloth)) {
    // GetPaintItemParent can leave entries without a tab.
    if (!node.BtnItem) continue;
    // The keys are the enum's names, as CreatePaintClothView enters them. Of three tabs, one shows
    // "Choose" and two show "NoChoose".
    const bool chosen = name == engine::EnumName(type);
    node.BtnItem->At("Choose")->SetActive(chosen);
    node.BtnItem->At("NoChoose")->SetActive(!chosen);
  }
}
