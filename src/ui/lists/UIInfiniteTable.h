#pragma once

#include <boost/describe/enum.hpp>
#include <deque>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

struct UIInfiniteTableItem {
  engine::Handle<engine::Node> mObj;
  /// Its number in the order of making.
  int mChildIndex = 0;
  /// The data row that it shows; -1 for none.
  int mDataIndex = -1;
};

/// Shows many data rows through a few copies of its child "Item". It sits on the content of a
/// scroll view, directly below that view's node. Row objects that leave the view are parked far
/// away, still active, and reused first in, first out.
class UIInfiniteTable : public engine::Component {
 public:
  /// The direction in which lines follow each other.
  enum class Layout { Horizontal, Vertical };
  BOOST_DESCRIBE_NESTED_ENUM(Layout, Horizontal, Vertical)

  /// A row object was placed: the object, its data index and its child index.
  engine::Callback<engine::Node*, int, int> onReposition;
  /// A row object was made; this comes before its first placement.
  engine::Callback<engine::Node*> onGetItemComponent;
  /// The first rows have all been made.
  engine::Callback<> onLoadEnd;

  Layout mLayout = Layout::Horizontal;
  /// Rows to a line.
  int mColumns = 1;
  engine::Vec2 mItemSize{100};
  engine::Vec2 mSpcaing{0};
  /// Before the first line.
  float mTopSpcaing = 0;
  /// After the last line.
  float mAddLength = 0;
  /// The first rows appear one after another.
  bool mIsAnimation = true;
  /// When false, a new row object keeps its world placement while it is re-parented.
  bool Adaptive = false;
  int mTempDataCount = 0;

  /// Must come before the first count; only the first call acts.
  void InitAwake();
  int TableDataCount() const { return mTableDataCount; }
  /// The first count starts making rows in the next frame; a later one only resizes the content.
  void SetTableDataCount(int count);
  /// Fills the view anew. While the first rows are being made, that waits until they are.
  void RefreshData(bool force);
  /// Shows `mTempDataCount` rows.
  void Reposition();

  /// The row's local position in the content.
  engine::Vec3 GetItemPosByIndex(int dataIndex) const;
  /// 0 when no row object shows that data row.
  int GetItemChildIndexByIndex(int index) const;
  /// Hangs `object` below `parent`, on its layer and at scale one; answers with `object`.
  static engine::Node* AddChild(engine::Node* parent, engine::Node* object);

  void Describe(engine::Fields& fields) override;

 protected:
  void OnEnable() override;

 private:
  /// 0 for `Horizontal` and 1 for `Vertical`.
  int Axis() const { return static_cast<int>(mLayout); }
  int FirstLineInView() const;
  void ResizeContent();
  void StartCreation();
  engine::Routine CreateFirstRows();
  void OnScrolled();
  void RefreshWindow(bool force);
  void ParkOutside(int begin, int end);
  void ShowRow(int dataIndex);

  engine::Handle<engine::Node> rowTemplate;
  int mMaxLineCount = 1;
  int mCurLineIndex = -1;
  int mTableDataCount = 0;
  std::vector<UIInfiniteTableItem> mItemList;
  std::deque<UIInfiniteTableItem> mUnusedItemQueue;
  int childCount = 0;
  bool initAwake = false;
  /// A first creation was asked for; it starts over whenever the table is enabled, until it ends.
  bool waitActive = false;
  bool mIsInitEnd = false;
  /// The data changed after some of the first rows had been made.
  bool firstRowsStale = false;
};
