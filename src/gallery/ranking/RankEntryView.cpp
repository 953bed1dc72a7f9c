/*
 * Fills a view with one entry of the ranking screen. ShowEntry fetches the entry from RankGUI,
 * keeps it and its index for the clicks of the subclasses, then sets texts, medal and picture.
 * Disabling drops the picture but keeps the entry, and Share takes the picture from the view
 * instead of loading it again. RankGUI::Ins has to be set before an entry is shown.
 */
#include "gallery/ranking/RankEntryView.h"

#include "core/facade/SmallManager.h"
#include "core/language/MessageManager.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "gallery/photo/PhotoView.h"
#include "gallery/ranking/RankData.h"
#include "gallery/ranking/RankGUI.h"

using engine::Node;
using engine::Text;

namespace {

/// The places with a medal of their own; every later medal serves all the places after it.
constexpr int kOwnMedals = 3;

}  // namespace

void RankEntryView::OnCreate() {
  if (auto* share = GetNode()->Find<engine::Button>("ShareBtn")) {
    share->onClick.Add({this, &RankEntryView::Share});
  }
}

void RankEntryView::OnDisable() { ShowPhoto(*GetNode(), nullptr); }

bool RankEntryView::ShowEntry(int index, RankType rankType) {
  const auto data = RankGUI::Ins->GetRankDataByIndex(index, rankType);
  if (!data) return false;
  entry = data;
  Index = index;

  const Node* node = GetNode();
  const bool world = rankType == RankType::WroldRank;
  node->At<Text>("Heart/Text")->text = std::to_string(entry->Heart());
  node->At("Rank")->SetActive(world);
  if (world) ShowPlace(RankGUI::Ins->GetRankLevel(index, rankType));
  if (Node* name = node->Find("Name")) {
    name->SetActive(world);
    // The player's name is a message; a rival's stands as it is.
    name->At<Text>("Text")->text =
        SC::GetC<MessageManager>()->GetMessageWithDefault(entry->Name, entry->Name);
  }

  // For a design each UIImage call reads the file, so one result serves both the picture and the
  // test for the share button.
  const engine::TexturePtr picture = entry->UIImage();
  ShowPhoto(*node, picture);
  if (Node* share = node->Find("ShareBtn")) share->SetActive(!world && picture);
  return true;
}

void RankEntryView::ShowPlace(const std::string& text) {
  GetNode()->At<Text>("Rank/Text")->text = text;
  const int place = engine::ParseInt(text).value_or(0);
  const Node* medals = GetNode()->At("Rank/BG");
  // With four medals, place 2 lights only the second, place 7 only the fourth, and place 0, used
  // when the text gives no number, lights none.
  for (int i = 0; i < medals->ChildCount(); ++i) {
    medals->Child(i)->SetActive(i < kOwnMedals ? place == i + 1 : place > i);
  }
}

void RankEntryView::Share() {
  SmallManager::ShareImage(SmallManager::MergeShareBGImage(PhotoImage(*GetNode()).texture));
}
