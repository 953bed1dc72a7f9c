#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/Handlers.h"

namespace engine {
class ScrollView;
}

/// Snaps the horizontal scroll view on its node to pages, which it makes on demand: two at first,
/// and one more each time the last is reached. A layout on the pages' parent places them.
class RankPageView : public engine::Component, public engine::DragHandler {
 public:
  void InitPage(engine::Node* defItem, int maxPage);
  /// Adds two plain pages.
  void LayoutNorPage();
  /// Adds two pages of `myRow` x `myColumn` cells, and makes every later page one too. Cells are
  /// numbered from 0 through the grid pages; the plain pages made so far stay in front of them.
  void LayoutGrid(engine::Node* gridItem, int myRow, int myColumn);
  void SetPageIndex(int index);

  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;
  void Describe(engine::Fields& fields) override;

  /// The page template.
  engine::Handle<engine::Node> Item;
  /// How far a release carries on, as a multiple of the drag.
  float sensitivity = 0;
  float smooting = 4;
  /// Seconds from the start until it first glides.
  float delay = 0.1f;

  engine::Callback<int> OnPageChanged;
  /// Told each new plain page with its index, and each new cell with its number.
  engine::Callback<engine::Node*, int> CreateItemCall;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;

 private:
  /// Null once there are `maxPageNum` pages.
  engine::Node* CreatePageItem();
  void CreateNorPage();
  void CreateGridPage();
  float SnapPosition(int page) const;

  engine::Handle<engine::ScrollView> rect;
  engine::Handle<engine::Node> defPage;
  /// Set in grid mode only.
  engine::Handle<engine::Node> defGrid;
  int maxPageNum = 4;
  int cellsPerPage = 0;
  int createPage = 0;
  int createGrid = 0;
  int currentPageIndex = -1;
  float targethorizontal = 0;
  bool isDrag = false;
  float startDragHorizontal = 0;
  double startime = 0;
};
