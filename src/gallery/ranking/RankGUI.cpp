/*
 * Runs the ranking screen from two lists that Refesh builds through RankManager. Cells and preview
 * pages hold no list of their own: they ask back by index and tab through Ins. A change announced
 * under RankClothList rebuilds everything while the screen is visible. The stage camera is off
 * from OnEnable to OnDisable.
 */
#include "gallery/ranking/RankGUI.h"

#include <algorithm>

#include "core/config/GameSetting.h"
#include "core/storage/RoleData.h"
#include "core/storage/RoleManager.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "gallery/ranking/RankData.h"
#include "ui/lists/PageView.h"
#include "ui/lists/UIList.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GUIStringLocal.h"

using engine::Button;
using engine::Node;

namespace {

/// A folded list is neither drawn nor hit, and keeps its rows and their photos.
void Unfold(Node* node, bool shown) { node->SetLocalScale({shown ? 1 : 0, 1, 1}); }

// The list and the two looks of its button switch together, so exactly one of "Choose" and
// "NoChoose" is active.
void MarkTab(Node* list, Node* button, bool current) {
  Unfold(list, current);
  button->At("Choose")->SetActive(current);
  button->At("NoChoose")->SetActive(!current);
}

/// The screen hides the whole stage, which is dear to draw.
void ShowStage(bool draw) {
  if (auto* camera = engine::Camera::Main()) camera->SetEnabled(draw);
}

}  // namespace

void RankGUI::OnCreate() {
  Ins = this;
  GroupRank = GetNode()->At("GroupRank");
  GroupItemPlayer = GroupRank->At("GroupPlayer");
  GroupItemWorld = GroupRank->At("GroupWorld");
  GroupItemPlayerBtn = GroupRank->At("BtnParent/PlayerBtn");
  GroupItemWorldBtn = GroupRank->At("BtnParent/WorldBtn");
  GroupPreview = GetNode()->At("GroupPreview");
  GroupPreview->SetActive(false);

  GroupItemPlayerBtn->At<Button>(".")->onClick.Add(
      {this, [this] { RefeshAllGroupBtn(RankType::PlayerRank); }});
  GroupItemWorldBtn->At<Button>(".")->onClick.Add(
      {this, [this] { RefeshAllGroupBtn(RankType::WroldRank); }});
  GroupRank->At<Button>("BackBtn")->onClick.Add({this, &RankGUI::Back});
  GroupPreview->At<Button>("BackBtn")->onClick.Add({this, &RankGUI::BackGroup});

  // Whoever announces this key, as a like in the preview does, makes the screen rebuild its lists.
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::RankClothList(),
                             {this, &RankGUI::SaveClothIDListChange});
}

void RankGUI::OnEnable() {
  ShowStage(false);
  // The list goes back to its top first, so that only the photos there are read.
  auto* designs = GroupItemPlayer->At<engine::ScrollView>("Scroll View");
  designs->SetNormalizedPosition(1, 1);
  Refesh();
  RefeshAllGroupBtn(RankType::PlayerRank);
}

void RankGUI::OnDisable() { ShowStage(true); }

void RankGUI::SaveClothIDListChange() {
  // A hidden screen can skip the change, because OnEnable rebuilds the lists anyway.
  if (GetNode()->IsActiveInHierarchy()) Refesh();
}

void RankGUI::Refesh() {
  auto* ranking = SC::GetC<RankManager>();
  RankList = ranking->GetRankList(true);
  RankDataList designs = ranking->GetPlayerList(false);
  // Designs arrive in the order of saving, so A, B, C is shown as C, B, A.
  std::ranges::reverse(designs);
  // Has to be asked before the list is moved away in the next statement.
  GroupItemPlayer->At("Empty")->SetActive(designs.empty());
  RankItemDataList = {{RankType::PlayerRank, std::move(designs)}, {RankType::WroldRank, RankList}};

  // The cells fetch their entries through GetRankDataByIndex, so both lists must be in place
  // before any group is refreshed.
  CreateGroup(GroupItemPlayer, RankType::PlayerRank);
  CreateGroup(GroupItemWorld, RankType::WroldRank);
  // An open preview is refilled on its present page; a closed one ignores this call.
  RefeshAllPreviewInfo(-1, nowRankType);
}

void RankGUI::CreateGroup(Node* groupNode, RankType rankType) {
  groupNode->At<UIList>(".")->Refresh(ShownCount(rankType));
}

// Caps the world tab only: of 120 entries with a WorldRankCount of 100 it shows 100, while 120
// designs are all shown. A tab without a list counts as 0.
int RankGUI::ShownCount(RankType rankType) const {
  const auto list = RankItemDataList.find(rankType);
  const int size = list == RankItemDataList.end() ? 0 : int(list->second.size());
  return rankType == RankType::WroldRank ? std::min(size, GameSetting::Ins()->WorldRankCount)
                                         : size;
}

std::shared_ptr<RankData> RankGUI::GetRankDataByIndex(int i, RankType rankType) const {
  const auto list = RankItemDataList.find(rankType);
  if (list == RankItemDataList.end() || i < 0 || i >= std::ssize(list->second)) return nullptr;
  return list->second[i];
}

// The place is always the one among rivals and designs together, whichever tab the index belongs
// to.
std::string RankGUI::GetRankLevel(int i, RankType rankType) const {
  const auto data = GetRankDataByIndex(i, rankType);
  return data ? RankManager::GetRankLevel(*data, RankList) : "";
}

void RankGUI::RefeshAllGroupBtn(RankType rankType) {
  nowRankType = rankType;
  MarkTab(GroupItemPlayer, GroupItemPlayerBtn, rankType == RankType::PlayerRank);
  MarkTab(GroupItemWorld, GroupItemWorldBtn, rankType == RankType::WroldRank);
}

void RankGUI::Show(int index, RankType rankType) {
  Unfold(GroupRank, false);
  // Must come before the refill, which does nothing while the preview is inactive.
  GroupPreview->SetActive(true);
  RefeshAllPreviewInfo(index, rankType);
}

void RankGUI::RefeshAllPreviewInfo(int index, RankType rankType) {
  if (!GroupPreview->IsActive()) return;
  const int count = ShownCount(rankType);
  // Deleting the last design while previewing it leaves nothing to page through, so the view falls
  // back to the tabs.
  if (count == 0) return BackGroup();

  auto* pages = GroupPreview->At<PageView>("Scroll View");
  // Read before the refresh and Init below, which work on the same node and might change the
  // current page.
  const int page = index >= 0 ? index : pages->currentPageIndex;
  CreateGroup(GroupPreview, rankType);
  pages->Init(count);
  pages->PageTo(page);
}

void RankGUI::BackGroup() {
  Unfold(GroupRank, true);
  GroupPreview->SetActive(false);
}

void RankGUI::Back() {
  auto* screens = SC::GetC<GUIManager>();
  screens->HideGUI(GUIStringLocal::RankGUI);
  screens->ShowGUI("StartGUI");
}

void RankGUI::Delete(const std::string& clothID, const std::string& clothIndex) {
  // Only the save is changed here; the lists are rebuilt when RankClothList is announced.
  SC::GetC<RoleManager>()->ClearSaveData(clothID, clothIndex);
}
