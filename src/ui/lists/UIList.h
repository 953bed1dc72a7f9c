#pragma once

#include <vector>

#include "ui/lists/UIInfiniteTable.h"
#include "ui/lists/UIListItem.h"

/// Turns what a recycling table reports into calls on its rows' `UIListItem`s. An override calls
/// the base's version.
class UIList : public engine::Component {
 public:
  /// Unless the template names one, the first table at or below this node.
  engine::Handle<UIInfiniteTable> mInfiniteTable;
  int mDataCount = 100;
  /// By child index.
  std::vector<engine::Handle<UIListItem>> mListItem;

  virtual void OnGetItemComponent(engine::Node* object);
  virtual void OnReposition(engine::Node* object, int dataIndex, int childIndex);
  virtual void RefreshInfo(int childIndex, const std::string& itemID);
  virtual void Refresh(int count);
  /// Fills every row in view anew.
  virtual void Refresh();

  void Describe(engine::Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void ConnectTable();
};
