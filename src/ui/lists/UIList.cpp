/*
 * Gives a recycling table its row count and passes the table's reports on to the row components.
 * OnGetItemComponent appends each row object as it is handed over, and OnReposition later picks it
 * by child index, so the two orders have to match.
 */
#include "ui/lists/UIList.h"

#include "engine/scene/Fields.h"

void UIList::Describe(engine::Fields& fields) {
  fields.Add("mInfiniteTable", mInfiniteTable).Add("mDataCount", mDataCount);
}

void UIList::OnCreate() { ConnectTable(); }

void UIList::ConnectTable() {
  // A table that is already set is kept, so a second call only assigns the same two callbacks
  // again.
  if (!mInfiniteTable) {
    mInfiniteTable = GetNode()->GetInChildren<UIInfiniteTable>(engine::Search::All);
  }
  if (!mInfiniteTable) engine::Fail(GetNode()->Path() + " has no UIInfiniteTable");
  mInfiniteTable->onGetItemComponent = {this, &UIList::OnGetItemComponent};
  mInfiniteTable->onReposition = {this, &UIList::OnReposition};
}

void UIList::OnGetItemComponent(engine::Node* object) {
  mListItem.emplace_back(object->At<UIListItem>("."));
}

void UIList::OnReposition(engine::Node*, int dataIndex, int childIndex) {
  mListItem.at(childIndex)->Refresh(dataIndex);
}

void UIList::RefreshInfo(int childIndex, const std::string& itemID) {
  mListItem.at(childIndex)->RefreshInfo(itemID);
}

void UIList::Refresh(int count) {
  mDataCount = count;
  Refresh();
}

void UIList::Refresh() {
  // A screen may fill a list that has never been shown, and so has not been created.
  ConnectTable();
  mInfiniteTable->InitAwake();
  mInfiniteTable->SetTableDataCount(mDataCount);
  mInfiniteTable->RefreshData(false);
}
