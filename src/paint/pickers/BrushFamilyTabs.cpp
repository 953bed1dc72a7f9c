/*
 * Keeps a row of tabs in step with a grid of brushes by polling it once a frame, and scrolls the
 * grid when a tab is clicked. Families lie one after another in the order of IDList, so the index
 * of a family's first cell is the number of cells before it.
 */
#include "paint/pickers/BrushFamilyTabs.h"

#include "core/helpers/Helper.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "ui/grids/GroupItem_Infinite.h"
#include "ui/grids/ItemPicking.h"
#include "ui/lists/UIInfiniteTable.h"

namespace {

constexpr float kScrollSeconds = 0.35f;

}  // namespace

void BrushFamilyTabs::Describe(engine::Fields& fields) { fields.Add("Grid", Grid); }

void BrushFamilyTabs::OnCreate() {
  for (const engine::Node* tab : GetNode()->Children()) {
    const ItemGroupType family = Helper::TryToItemGroupType(tab->Name());
    tab->At<engine::Button>(".")->onClick.Add({this, [this, family] { ScrollTo(family); }});
  }
}

void BrushFamilyTabs::LateUpdate() {
  const ItemGroupType inView = FamilyInView();
  for (engine::Node* tab : GetNode()->Children()) {
    const ItemGroupType family = Helper::TryToItemGroupType(tab->Name());
    tab->SetActive(Grid->IDList.contains(family));
    tab->At("Choose")->SetActive(family == inView);
    tab->At("NoChoose")->SetActive(family != inView);
  }
}

ItemGroupType BrushFamilyTabs::FamilyInView() const {
  const UIInfiniteTable* table = Grid->mInfiniteTable;
  const float middle = -table->GetNode()->LocalPosition().x;
  ItemGroupType inView = ItemGroupType::None;
  int first = 0;
  for (const auto& [family, ids] : Grid->IDList) {
    // With the content moved to x = -500 the middle is 500: a family whose first cell is at 400 is
    // in view, and one at 800 ends the search. The first family is taken without a look at the
    // table.
    if (first > 0 && table->GetItemPosByIndex(first).x > middle) break;
    inView = family;
    first += int(ids.size());
  }
  return inView;
}

void BrushFamilyTabs::ScrollTo(ItemGroupType family) const {
  const auto listed = Grid->IDList.find(family);
  if (listed == Grid->IDList.end() || listed->second.empty()) return;
  const UIInfiniteTable* table = Grid->mInfiniteTable;
  const int first = Grid->GetDataIndex(family, listed->second.front());
  const float offset = table->GetItemPosByIndex(first).x - table->GetItemPosByIndex(0).x;
  engine::Node* content = table->GetNode();
  const engine::Rect view = engine::LocalRectOf(*content->Parent());
  const float farthest = std::max(engine::LocalRectOf(*content).size.x - view.size.x, 0.f);
  ItemPicking::StopScrolling();
  // Inertia from a swipe would work against the tween.
  content->Parent()->At<engine::ScrollView>(".")->StopMovement();
  // A left edge at -300, a view 600 wide and a content of 1500 allow an offset of at most 900: 400
  // leads to -700, and 1200 to -1200, the end of the row.
  engine::TweenLocalPosition(content, {view.min.x - std::min(offset, farthest), 0, 0},
                             kScrollSeconds)
      .SetId(ItemPicking::kScrollTween);
}
