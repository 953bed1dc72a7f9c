/*
 * Shows the entry at the cell's index in the tab named by its RankType field, and on a press opens
 * the preview at the Index that ShowEntry last stored.
 */
#include "gallery/ranking/RankItem.h"

#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "gallery/ranking/RankGUI.h"

void RankItem::Describe(engine::Fields& fields) { fields.Add("RankType", RankType); }

void RankItem::OnCreate() {
  RankEntryView::OnCreate();
  GetNode()->At<engine::Button>(".")->onClick.Add(
      {this, [this] { RankGUI::Ins->Show(Index, RankType); }});
}

void RankItem::Refresh(int index) { ShowEntry(index, RankType); }
