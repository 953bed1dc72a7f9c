/*
 * Clones pages from a template and glides the scroll view to the one nearest a release. OnEndDrag
 * picks the page, SetPageIndex reports it and may add another, and Update then moves the view a
 * little each frame. Because normalized positions run from 0 to 1 over all pages, each added page
 * shifts the earlier ones. Plain and grid pages share one page count and one limit.
 */
#include "gallery/ranking/RankPageView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/ScrollView.h"

using engine::Node;

namespace {

// Scale, position and active state are set anew, so the template itself may be hidden or scaled.
Node* ShowCopy(const Node& original, Node* parent) {
  Node* copy = original.Clone(parent);
  copy->SetLocalScale(engine::Vec3(1));
  copy->SetLocalPosition(engine::Vec3(0));
  copy->SetActive(true);
  return copy;
}

}  // namespace

void RankPageView::Describe(engine::Fields& fields) {
  fields.Add("Item", Item).Add("sensitivity", sensitivity);
  fields.Add("smooting", smooting).Add("delay", delay);
}

void RankPageView::OnCreate() {
  defPage = Item;
  LayoutNorPage();
}

void RankPageView::OnStart() {
  rect = GetNode()->At<engine::ScrollView>(".");
  startime = engine::Scene::Current().Time();
}

// Makes no pages; the new template and limit apply to those created afterwards.
void RankPageView::InitPage(Node* defItem, int maxPage) {
  defPage = defItem;
  maxPageNum = maxPage;
}

void RankPageView::LayoutNorPage() {
  CreateNorPage();
  CreateNorPage();
}

void RankPageView::LayoutGrid(Node* gridItem, int myRow, int myColumn) {
  defGrid = gridItem;
  // For 2 x 3 cells the first grid page gets numbers 0 to 5 and the second 6 to 11.
  cellsPerPage = myRow * myColumn;
  CreateGridPage();
  CreateGridPage();
}

Node* RankPageView::CreatePageItem() {
  // Without a template or at the limit no page is made, and the callers then report nothing.
  if (!defPage || createPage >= maxPageNum) return nullptr;
  ++createPage;
  return ShowCopy(*defPage, defPage->Parent());
}

void RankPageView::CreateNorPage() {
  if (Node* page = CreatePageItem()) CreateItemCall(page, createPage - 1);
}

void RankPageView::CreateGridPage() {
  Node* page = CreatePageItem();
  if (!page) return;
  for (int i = 0; i < cellsPerPage; ++i) CreateItemCall(ShowCopy(*defGrid, page), createGrid++);
}

float RankPageView::SnapPosition(int page) const {
  // Four pages lie at 0, 1/3, 2/3 and 1. A single page lies at 0, which also avoids a division by
  // zero.
  return createPage > 1 ? float(page) / (createPage - 1) : 0;
}

void RankPageView::SetPageIndex(int index) {
  if (index == currentPageIndex) return;
  currentPageIndex = index;
  OnPageChanged(index);
  // With two pages made, reaching index 1 adds a third. This follows OnPageChanged, so listeners
  // hear of the page change before CreateItemCall reports the new content.
  if (currentPageIndex + 1 == createPage) defGrid ? CreateGridPage() : CreateNorPage();
}

void RankPageView::OnBeginDrag(const engine::PointerEvent&) {
  isDrag = true;
  startDragHorizontal = rect->NormalizedPosition().x;
}

void RankPageView::OnEndDrag(const engine::PointerEvent&) {
  const float released = rect->NormalizedPosition().x;
  // A drag from 0.2 to 0.4 with sensitivity 0.5 aims at 0.5, the second of three pages. On a tie
  // the loop below keeps the lower page.
  const float aim = std::clamp(released + (released - startDragHorizontal) * sensitivity, 0.f, 1.f);
  int nearest = 0;
  for (int page = 1; page < createPage; ++page) {
    if (std::abs(SnapPosition(page) - aim) < std::abs(SnapPosition(nearest) - aim)) nearest = page;
  }
  // A page added on the way moves every snap position, so the target is read afterwards.
  SetPageIndex(nearest);
  // Page 1 lies at 1 while there are two pages, but at 0.5 once a third has been added.
  targethorizontal = SnapPosition(nearest);
  isDrag = false;
}

void RankPageView::Update() {
  const auto& scene = engine::Scene::Current();
  if (scene.Time() < startime + delay || isDrag || createPage == 0) return;
  // Capped at 1 so that a slow frame lands on the target instead of passing it: 0.5 seconds at a
  // speed of 4 would give 2.
  const float share = std::min(scene.DeltaTime() * smooting, 1.f);
  rect->SetNormalizedPosition(0, std::lerp(rect->NormalizedPosition().x, targethorizontal, share));
}
