#include "paint/pickers/BrushFamilyTabs.h"

#include "core/helpers/Helper.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "ui/grids/GroupItem_Infinite.h"
#include "ui/lists/UIInfiniteTable.h"

namespace {

/// The grid brings an item to its middle, which is this many cells from its left end.
constexpr size_t kCellsToMiddle = 2;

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
    if (first > 0 && table->GetItemPosByIndex(first).x > middle) break;
    inView = family;
    first += int(ids.size());
  }
  return inView;
}

void BrushFamilyTabs::ScrollTo(ItemGroupType family) const {
  const auto listed = Grid->IDList.find(family);
  if (listed == Grid->IDList.end() || listed->second.empty()) return;
  const auto& ids = listed->second;
  Grid->MoveToTarget(family, ids[std::min(kCellsToMiddle, ids.size() - 1)], false);
}
