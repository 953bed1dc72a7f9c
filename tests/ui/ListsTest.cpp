/*
 * Drives a recycling grid list and a paged view through simulated frames, drags and taps. Member
 * initialisers build each scene, a test then fills or opens it, and steps frames because rows and
 * page turns take several of them. The checks compare row positions, data indices and page
 * callbacks.
 */
#include <gmock/gmock.h>

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "flow/items/ItemComponent.h"
#include "support/UiFixture.h"
#include "ui/lists/PageView.h"
#include "ui/lists/UIList.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Rows of 100 by 100, 10 apart, three to a line, in a vertical view that is two lines high.
class RecyclingListTest : public UiFixture {
 protected:
  RecyclingListTest() {
    view->vertical = true;
    content->GetRect()->SetAnchors({0, 1}, {1, 1});
    Box(content, {100, 100}, {}, "Item")->Add<ItemComponent>();
    table->mLayout = UIInfiniteTable::Layout::Vertical;
    table->mColumns = 3;
    table->mSpcaing = {10, 10};
  }

  /// The data indices of the rows that are not parked, by child index.
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (const UIListItem* row : list->mListItem) {
      if (row->Item()->LocalPosition().z == 0) shown.push_back(row->Index);
    }
    return shown;
  }

  // Declaration order matters: the later initialisers use members above them, and all four exist
  // before the constructor body runs.
  ScrollView* view = Touchable<ScrollView>(canvas, {400, 200});
  Node* content = Box(view->GetNode(), {0, 0}, {}, "Content");
  UIInfiniteTable* table = content->Add<UIInfiniteTable>();
  UIList* list = view->GetNode()->Add<UIList>();
};

TEST_F(RecyclingListTest, MakesItsFirstRowsOneByOneWhereTheyBelong) {
  int loadEnds = 0;
  table->onLoadEnd = [&] { ++loadEnds; };
  list->Refresh(0);
  Step(5);
  list->Refresh(7);
  Step(3);
  // At most one row appears per frame, so three steps give no more than three rows and the end of
  // loading is still unreported.
  EXPECT_LE(Shown().size(), 3u);
  EXPECT_EQ(loadEnds, 0);
  Step(10);
  EXPECT_EQ(loadEnds, 1);
  EXPECT_EQ(content->GetRect()->Size().y, 320);
  EXPECT_EQ(list->mListItem.at(4)->Item()->LocalPosition(), Vec3(0, -160, 0));
  EXPECT_EQ(list->mListItem.at(6)->Item()->LocalPosition(), Vec3(-110, -270, 0));
}

TEST_F(RecyclingListTest, ScrollingReusesTheRowsThatLeft) {
  table->mIsAnimation = false;
  list->Refresh(300);
  Step(3);
  Drag(On(view->GetNode()), {0, 120});
  // A drag of 120 passes one line of 110, so the objects of rows 0 to 2 now carry 9 to 11 while
  // the other six stay untouched.
  EXPECT_THAT(Shown(), ElementsAre(11, 10, 9, 3, 4, 5, 6, 7, 8));
  view->SetNormalizedPosition(1, 0);
  Step();
  EXPECT_THAT(Shown(), testing::Contains(299));
  // The "Item" box and nine reused rows, however long the data is.
  EXPECT_EQ(content->ChildCount(), 1 + 9);

  list->Refresh(2);
  Step(90);
  EXPECT_THAT(Shown(), testing::UnorderedElementsAre(0, 1));
}

TEST_F(RecyclingListTest, AnInterruptedFirstCreationLeavesEveryRowShownOnce) {
  list->Refresh(8);
  Step(4);
  list->Refresh(5);
  Step(3);
  view->GetNode()->SetActive(false);
  Step();
  view->GetNode()->SetActive(true);
  Step(12);
  EXPECT_THAT(Shown(), testing::UnorderedElementsAre(0, 1, 2, 3, 4));
}

class PageViewTest : public UiFixture {
 protected:
  void Open(Vec2 contentSize) {
    // "Btn" is already a child by now, so the content has to be moved in front of it.
    Box(view->GetNode(), contentSize, {}, "Content")->SetSiblingIndex(0);
    view->horizontal = contentSize.x > contentSize.y;
    view->vertical = !view->horizontal;
    pages->sensitivity = 0.2f;
    pages->OnPageChanged = [this](int entry) { entries.push_back(entry); };
    pages->Init(3);
    pages->PageTo(0);
  }

  ScrollView* view = Touchable<ScrollView>(canvas, {400, 400});
  Node* buttons = Box(view->GetNode(), {0, 0}, {}, "Btn");
  Node* last = Touchable<Button>(buttons, {40, 40}, {-180, 0}, "LBtn")->GetNode();
  Node* next = Touchable<Button>(buttons, {40, 40}, {180, 0}, "NBtn")->GetNode();
  PageView* pages = view->GetNode()->Add<PageView>();
  std::vector<int> entries;
};

TEST_F(PageViewTest, TurnsByFlickAndButtonAndRestsOnWholePages) {
  Open({1200, 400});
  EXPECT_FALSE(last->IsActive());
  for (float pull : {-30.f, -120.f}) {
    Drag(On(view->GetNode()), {pull, 0}, true);
    Step(30);
    // The short pull falls back to page 0; the long one reaches page 1 of 3, at 1 / (3 - 1) = 0.5.
    EXPECT_NEAR(view->NormalizedPosition().x, pull < -100 ? 0.5 : 0, 1e-5);
  }
  Tap(On(next));
  Step(16);
  EXPECT_NEAR(view->NormalizedPosition().x, 1, 1e-5);
  EXPECT_TRUE(last->IsActive() && !next->IsActive());

  pages->PageToNext();
  pages->loop = true;
  pages->PageToNext();
  // The first PageToNext, on the last page without loop, adds no entry; the second wraps to 0.
  EXPECT_THAT(entries, ElementsAre(1, 2, 0));
  pages->Init(1);
  EXPECT_FALSE(next->IsActive());
}

TEST_F(PageViewTest, TheTopPageOfAVerticalViewIsItsLastEntry) {
  Open({400, 1200});
  EXPECT_THAT(entries, ElementsAre(2));
  EXPECT_NEAR(view->NormalizedPosition().y, 1, 1e-5);
}

}  // namespace
