/*
 * Moves a scroll view between evenly spaced resting positions. Init must come first, as it finds
 * the view and computes the positions; until then paging and dragging do nothing. Buttons and
 * drags go through PageMoveTo and SetPageIndex, which set a target that Update glides to, while
 * PageTo jumps there directly.
 */
#include "ui/lists/PageView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"

namespace {

constexpr const char* kLastButton = "Btn/LBtn";
constexpr const char* kNextButton = "Btn/NBtn";

}  // namespace

void PageView::Describe(engine::Fields& fields) {
  fields.Add("loop", loop).Add("smooting", smooting).Add("sensitivity", sensitivity);
}

void PageView::Init(int count) {
  ForceMove = false;
  MaxPage = count;
  // Only the first call hooks the buttons; a repeated one would otherwise turn two pages per
  // press. Later calls keep the current entry.
  if (!rect) {
    rect = GetNode()->At<engine::ScrollView>(".");
    currentPageIndex = 0;
    GetNode()->At<engine::Button>(kLastButton)->onClick.Add({this, &PageView::PageToLast});
    GetNode()->At<engine::Button>(kNextButton)->onClick.Add({this, &PageView::PageToNext});
  }
  // At least 1, which avoids a division by zero and leaves two positions even for an empty list.
  // Five pages rest at 0, 0.25, 0.5, 0.75 and 1.
  const int lastEntry = std::max(count - 1, 1);
  posList.clear();
  for (int entry = 0; entry <= lastEntry; ++entry) posList.push_back(float(entry) / lastEntry);
  targethorizontal = posList[std::min(currentPageIndex, lastEntry)];
  ShowButtons();
}

int PageView::Axis() const { return rect->horizontal ? 0 : 1; }

float PageView::Position() const { return rect->NormalizedPosition()[Axis()]; }

void PageView::PageTo(int index) {
  if (!rect) return;
  const int last = std::max(MaxPage - 1, 0);
  index = std::clamp(index, 0, last);
  // Normalised height grows upwards: of five pages, page 0 is entry 4, at position 1.
  const int entry = rect->vertical ? last - index : index;
  rect->SetNormalizedPosition(Axis(), posList[entry]);
  SetPageIndex(entry, false);
}

void PageView::PageMoveTo(int entry) {
  if (loop && entry < 0) entry = MaxPage - 1;
  if (loop && entry >= MaxPage) entry = 0;
  // Without `loop`, a step past either end is dropped.
  if (entry >= 0 && entry < MaxPage) SetPageIndex(entry, true);
}

void PageView::SetPageIndex(int entry, bool forceMove) {
  if (entry == currentPageIndex) return;
  currentPageIndex = entry;
  startTime = 0;
  // A forced move runs even while `stopMove` or a drag would hold Update back.
  ForceMove = forceMove;
  targethorizontal = posList[entry];
  ShowButtons();
  OnPageChanged(entry);
}

void PageView::ShowButtons() {
  GetNode()->At(kLastButton)->SetActive(MaxPage > 1 && currentPageIndex > 0);
  GetNode()->At(kNextButton)->SetActive(MaxPage > 1 && currentPageIndex < MaxPage - 1);
}

void PageView::Update() {
  if (!rect || ((isDrag || stopMove) && !ForceMove)) return;
  startTime += engine::Scene::Current().DeltaTime();
  const float share = std::min(startTime * smooting, 1.f);
  // Starts from the present position each frame, so the glide speeds up towards its end; at a
  // share of 1 it lands exactly on the target.
  rect->SetNormalizedPosition(Axis(), std::lerp(Position(), targethorizontal, share));
  if (share < 1) return;
  stopMove = true;
  ForceMove = false;
}

void PageView::OnBeginDrag(const engine::PointerEvent&) {
  if (!rect) return;
  isDrag = true;
  startDragHorizontal = Position();
}

void PageView::OnEndDrag(const engine::PointerEvent&) {
  if (!isDrag) return;
  const float dragged = Position() - startDragHorizontal;
  // Converts the normalised distance to pages: 0.1 of a five-page view counts as 0.5.
  if (std::abs(dragged) * MaxPage > sensitivity) {
    PageMoveTo(currentPageIndex + (dragged > 0 ? 1 : -1));
  }
  // Also reached when no page was turned, so the view glides back to the current entry.
  startTime = 0;
  isDrag = stopMove = false;
}
