/*
 * Adds liking and deleting to an entry's view. Both clicks change only saved data, and the page is
 * redrawn when RankGUI rebuilds its lists.
 */
#include "gallery/ranking/RankPreviewItem.h"

#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "gallery/ranking/RankData.h"
#include "gallery/ranking/RankGUI.h"
#include "ui/effects/EffectManager.h"

void RankPreviewItem::OnCreate() {
  RankEntryView::OnCreate();
  GetNode()->At<engine::Button>("Btn")->onClick.Add({this, &RankPreviewItem::Delete});
  GetNode()->At<engine::Button>("Heart/False")->onClick.Add({this, &RankPreviewItem::ClickHeart});
}

void RankPreviewItem::Refresh(int index) {
  // One preview serves both tabs, so the tab comes from the screen and not from a field as in
  // RankItem.
  const RankType tab = RankGUI::Ins->NowRankType();
  if (!ShowEntry(index, tab)) return;
  const bool liked = entry->Like();
  GetNode()->At("Btn")->SetActive(tab == RankType::PlayerRank);
  GetNode()->At("Heart/False")->SetActive(!liked);
  GetNode()->At("Heart/True")->SetActive(liked);
}

// Reached for rivals only, since a design counts as liked and hides this button. Like and heart
// are saved before the announcement, because that refills the pages and sorts the ranking again.
void RankPreviewItem::ClickHeart() {
  SC::GetC<EffectManager>()->HeartEff(GetNode()->At("Heart/True")->Position());
  entry->SetLike(true);
  SC::GetC<RankManager>()->AddAIHeart(entry->ID, 1);
  SC::GetC<RoleData>()->Announce(StoreKeyLocal::RankClothList());
}

void RankPreviewItem::Delete() {
  // Deleting refills this page, which lets go of its entry.
  const auto design = entry;
  RankGUI::Ins->Delete(design->ClothID, design->ClothIndex);
}
