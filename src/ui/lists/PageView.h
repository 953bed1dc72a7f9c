#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/events/Handlers.h"

namespace engine {
class ScrollView;
}

/// Makes the scroll view on its node rest on whole pages, turned by a flick or by the buttons
/// "Btn/LBtn" and "Btn/NBtn". Entries count along the normalised position, so in a vertical view
/// page 0, the top one, is the last entry.
class PageView : public engine::Component, public engine::DragHandler {
 public:
  /// Told each new entry.
  engine::Callback<int> OnPageChanged;
  /// The last page turns to the first, and back.
  bool loop = false;
  /// A move takes 1 / `smooting` seconds.
  float smooting = 4;
  /// A drag of more than about this many pages turns the page.
  float sensitivity = 0;

  int MaxPage = 0;
  int currentPageIndex = -1;

  void Init(int count);
  /// Shows that page at once.
  void PageTo(int index);
  void PageToNext() { PageMoveTo(currentPageIndex + 1); }
  void PageToLast() { PageMoveTo(currentPageIndex - 1); }

  void Describe(engine::Fields& fields) override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

 protected:
  void Update() override;
  void OnDisable() override { isDrag = false; }

 private:
  int Axis() const;
  float Position() const;
  void PageMoveTo(int entry);
  void SetPageIndex(int entry, bool forceMove);
  void ShowButtons();

  engine::Handle<engine::ScrollView> rect;
  /// The normalised position of each entry.
  std::vector<float> posList;
  float targethorizontal = 0;
  float startTime = 0;
  float startDragHorizontal = 0;
  bool isDrag = false;
  bool stopMove = true;
  bool ForceMove = false;
};
