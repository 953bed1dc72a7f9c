/*
 * Lists the requirements that suit the current garment and lets the player pick one. Entering the
 * Require step draws a fresh IDList, and Refresh has the list lay out its rows, which OnReposition
 * fills by index. A click stores the pick through RequireManager and moves to the next step. The
 * pick itself lives in RequireManager, so the highlight is worked out from GetChooseID whenever a
 * row is filled or the RequireID key changes.
 */
#include "flow/require/panels/RequireGroup_Infinite.h"

#include "core/registry/SC.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/Image.h"
#include "flow/require/RequireManager.h"
#include "flow/steps/StepManager.h"
#include "ui/grids/ItemCell.h"
#include "ui/grids/ItemPicking.h"
#include "ui/lists/UIInfiniteTable.h"
#include "ui/lists/UIListItem.h"

void RequireGroup_Infinite::OnEnable() {
  auto* player = SC::GetC<RoleData>();
  player->Bind(StoreKeyLocal::StepType, {this, &RequireGroup_Infinite::StepTypeChange}, true);
  player->Bind(StoreKeyLocal::RequireID, {this, &RequireGroup_Infinite::RefeshAllItemChoose});
}

void RequireGroup_Infinite::OnDisable() {
  auto* player = SC::GetC<RoleData>();
  player->UnBind(StoreKeyLocal::StepType, {this, &RequireGroup_Infinite::StepTypeChange});
  player->UnBind(StoreKeyLocal::RequireID, {this, &RequireGroup_Infinite::RefeshAllItemChoose});
}

void RequireGroup_Infinite::StepTypeChange() {
  if (SC::GetC<StepManager>()->GetStepType() == StepType::Require) RefreshItems();
}

void RequireGroup_Infinite::RefreshItems() {
  auto* require = SC::GetC<RequireManager>();
  IDList = require->GetRandomIDListByCloth();
  // Drops IDs without a record, because OnReposition uses the result of GetData unchecked. If one
  // of three drawn IDs is unknown, the list has two rows.
  std::erase_if(IDList, [require](const std::string& id) { return !require->GetData(id); });
  Refresh(int(IDList.size()));
}

std::optional<std::string> RequireGroup_Infinite::GetChooseID() const {
  return SC::GetC<RequireManager>()->GetRequireID();
}

std::optional<std::string> RequireGroup_Infinite::GetItemIDByIndex(int index) const {
  // With three entries, 0 to 2 are valid; -1 and 3 give no ID, and OnReposition then leaves its
  // own part of the row undone.
  if (index < 0 || index >= std::ssize(IDList)) return std::nullopt;
  return IDList[size_t(index)];
}

void RequireGroup_Infinite::OnReposition(engine::Node* object, int dataIndex, int childIndex) {
  UIList::OnReposition(object, dataIndex, childIndex);
  const auto id = GetItemIDByIndex(dataIndex);
  if (!id) return;
  RefreshInfo(childIndex, *id);
  object->At<engine::Image>("Unlock/Image")->sprite =
      SC::GetC<RequireManager>()->GetData(*id)->UIImage;
  const ItemCell cell(object);
  cell.ShowChosen(GetChooseID() == id, GetChooseItemScale());
  // The handler keeps its own copy of the ID, so it doesn't depend on IDList, which the next
  // RefreshItems replaces.
  cell.OnChoose({this, [this, id] { ClickUnlockItem(*id); }});
}

void RequireGroup_Infinite::ClickUnlockItem(const std::string& id) {
  // Choosing a look ends the step, so it rests as the step buttons do.
  if (GetChooseID() == id || !SC::GetC<StepManager>()->StepButtonsReady()) return;
  // Has to come before the step change, so that the next step finds the picked requirement active.
  SC::GetC<RequireManager>()->SetRequireID(id);
  SC::GetC<StepManager>()->NextStepBtnClick();
}

void RequireGroup_Infinite::MoveTo(int index, int count) {
  ItemPicking::ScrollTo(mInfiniteTable->GetNode(), index, count, "ParentRectTransform_Require");
}

void RequireGroup_Infinite::RefeshAllItemChoose() {
  for (const UIListItem* row : mListItem) {
    // Without a pick, GetChooseID matches no row, so all of them lose the highlight.
    ItemCell(row->Item()).ShowChosen(GetChooseID() == row->ID, GetChooseItemScale());
  }
}
