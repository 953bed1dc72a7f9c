/*
 * Keeps a window of row objects over a longer list of data. InitAwake measures the view, the first
 * SetTableDataCount starts CreateFirstRows, and from then on scrolling calls RefreshWindow, which
 * parks the objects outside the window and places others for the rows that came in. An object is
 * either in `mItemList`, showing a row, or waiting in `mUnusedItemQueue`; ShowRow takes from the
 * queue before it makes a new one.
 */
#include "ui/lists/UIInfiniteTable.h"

#include "core/helpers/CHelper.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/controls/ScrollView.h"

using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Vec3 kParkingPlace(10000);
constexpr float kPauseBetweenRows = 0.005f;

}  // namespace

void UIInfiniteTable::Describe(engine::Fields& fields) {
  fields.Add("mLayout", mLayout).Add("mColumns", mColumns).Add("mItemSize", mItemSize);
  fields.Add("mSpcaing", mSpcaing).Add("mTopSpcaing", mTopSpcaing).Add("mAddLength", mAddLength);
  fields.Add("mIsAnimation", mIsAnimation).Add("Adaptive", Adaptive);
  fields.Add("mTempDataCount", mTempDataCount);
}

void UIInfiniteTable::InitAwake() {
  if (std::exchange(initAwake, true)) return;
  Node& content = *GetNode();
  engine::Require(content.Parent() && mColumns > 0 && mItemSize[Axis()] > 0,
                  "a table needs a parent, a column and a row size");
  rowTemplate = content.Find("Item");
  if (rowTemplate) CHelper::HideItem(rowTemplate, true);
  if (auto* view = content.Parent()->Get<engine::ScrollView>()) {
    view->onValueChanged.Add({this, &UIInfiniteTable::OnScrolled});
  }

  const float visible = engine::LocalRectOf(*content.Parent()).size[Axis()];
  content.AddRect()->SetPivot(mLayout == Layout::Vertical ? Vec2(0.5f, 1) : Vec2(0, 0.5f));
  Vec3 start(0);
  start[Axis()] = visible / 2;
  content.SetLocalPosition(start);
  // One line more than fits, for the moment when the first and last are both cut off: a view of
  // 450 with rows of 100 gets 5 + 1 lines.
  mMaxLineCount = static_cast<int>(std::ceil(visible / mItemSize[Axis()])) + 1;
}

void UIInfiniteTable::SetTableDataCount(int count) {
  if (count == mTableDataCount) return;
  mTableDataCount = count;
  ResizeContent();
  if (mIsInitEnd) return;
  // Set first, because a table that is inactive now can only start from OnEnable.
  waitActive = true;
  StartCreation();
}

void UIInfiniteTable::ResizeContent() {
  // Rounds up: 10 rows in 3 columns make 4 lines. With a size of 100 and a spacing of 10 these
  // take 430, plus the lengths at both ends.
  const int lines = (mTableDataCount + mColumns - 1) / mColumns;
  Vec2 size(0);
  size[Axis()] = mTopSpcaing + mAddLength +
                 std::ceil(mSpcaing[Axis()] * (lines - 1) + mItemSize[Axis()] * lines);
  GetNode()->AddRect()->SetSizeDelta(size);
}

void UIInfiniteTable::OnEnable() {
  if (waitActive) StartCreation();
}

void UIInfiniteTable::StartCreation() {
  // Ends an unfinished run, so two never place rows at once.
  StopRoutines();
  if (GetNode()->IsActiveInHierarchy()) StartRoutine(CreateFirstRows());
}

engine::Routine UIInfiniteTable::CreateFirstRows() {
  co_await engine::Wait::NextFrame();
  // The empty range parks all rows that an interrupted run had placed, so they are reused.
  ParkOutside(0, 0);
  firstRowsStale = false;
  mCurLineIndex = mIsAnimation ? 0 : -1;
  for (int i = 0; mIsAnimation && i < std::min(mColumns * mMaxLineCount, mTableDataCount); ++i) {
    ShowRow(i);
    co_await engine::Wait::Seconds(kPauseBetweenRows);
  }
  waitActive = false;
  // Must precede RefreshData, which before this would only mark the rows stale again.
  mIsInitEnd = true;
  if (firstRowsStale) {
    RefreshData(false);
  } else {
    RefreshWindow(false);
  }
  onLoadEnd();
}

void UIInfiniteTable::RefreshData(bool force) {
  firstRowsStale = !mIsInitEnd;
  if (!mIsInitEnd) return;
  mCurLineIndex = -1;
  // No window contains -1, so each object is parked and placed anew, which tells `onReposition`
  // again even for rows that stay in view.
  for (UIInfiniteTableItem& item : mItemList) item.mDataIndex = -1;
  RefreshWindow(force);
}

void UIInfiniteTable::Reposition() {
  SetTableDataCount(mTempDataCount);
  // Needed even when the count is unchanged, as the setter then returns early.
  RefreshData(false);
}

void UIInfiniteTable::OnScrolled() {
  if (mIsInitEnd) RefreshWindow(false);
}

int UIInfiniteTable::FirstLineInView() const {
  const Vec2 position = GetNode()->GetRect()->AnchoredPosition();
  const float scrolled = mLayout == Layout::Vertical ? position.y : -position.x - mTopSpcaing;
  return static_cast<int>(std::max(scrolled, 0.f) / (mItemSize + mSpcaing)[Axis()]);
}

void UIInfiniteTable::RefreshWindow(bool force) {
  const int line = FirstLineInView();
  if (!force && line == mCurLineIndex) return;
  mCurLineIndex = line;
  const int begin = mColumns * line;
  const auto end = [&] { return std::min(mColumns * (line + mMaxLineCount), mTableDataCount); };
  ParkOutside(begin, end());
  // Placing a row may refresh the table again, with another count.
  for (int i = begin; i < end(); ++i) {
    // Rows already in the window stay where they are, without another `onReposition`.
    if (std::ranges::count(mItemList, i, &UIInfiniteTableItem::mDataIndex) == 0) ShowRow(i);
  }
}

void UIInfiniteTable::ParkOutside(int begin, int end) {
  // Runs backwards, since erasing shifts the later entries; the copy below outlives the erased
  // one.
  for (size_t i = mItemList.size(); i-- > 0;) {
    const UIInfiniteTableItem item = mItemList[i];
    if (item.mDataIndex >= begin && item.mDataIndex < end) continue;
    item.mObj->SetLocalPosition(kParkingPlace);
    mItemList.erase(mItemList.begin() + i);
    mUnusedItemQueue.push_back(item);
  }
}

void UIInfiniteTable::ShowRow(int dataIndex) {
  UIInfiniteTableItem item;
  if (!mUnusedItemQueue.empty()) {
    item = mUnusedItemQueue.front();
    mUnusedItemQueue.pop_front();
  } else if (rowTemplate) {
    item = {AddChild(GetNode(), CHelper::CreateItem(rowTemplate)), childCount++};
    onGetItemComponent(item.mObj);
  } else {
    return;
  }
  item.mDataIndex = dataIndex;
  item.mObj->SetLocalPosition(GetItemPosByIndex(dataIndex));
  // Listed before the callback, so that code called from there finds the row by its index and a
  // nested refresh does not place it twice.
  mItemList.push_back(item);
  onReposition(item.mObj, dataIndex, item.mChildIndex);
}

Vec3 UIInfiniteTable::GetItemPosByIndex(int dataIndex) const {
  const Vec2 pitch = mItemSize + mSpcaing;
  const float along = mTopSpcaing + pitch[Axis()] * (dataIndex / mColumns) + mItemSize[Axis()] / 2;
  // Centres the columns on the content's axis. In a vertical table of 3 columns with a pitch of
  // 110, a size of 100 and no top spacing, row 3 lies at (-110, -160) and row 4 at (0, -160).
  const float across = pitch[1 - Axis()] * (dataIndex % mColumns - (mColumns - 1) / 2.f);
  return mLayout == Layout::Vertical ? Vec3(across, -along, 0) : Vec3(along, -across, 0);
}

int UIInfiniteTable::GetItemChildIndexByIndex(int index) const {
  const auto item = std::ranges::find(mItemList, index, &UIInfiniteTableItem::mDataIndex);
  // The first object made has number 0 as well, so 0 alone does not show that the row is absent.
  return item == mItemList.end() ? 0 : item->mChildIndex;
}

Node* UIInfiniteTable::AddChild(Node* parent, Node* object) {
  if (!parent || !object) return object;
  object->SetParent(parent);
  // Set after the parent, so the local scale is one whatever the re-parenting did to it.
  object->SetLocalScale(Vec3(1));
  object->SetLayer(parent->Layer());
  return object;
}
