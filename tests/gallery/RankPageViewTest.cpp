/*
 * Drives a paged scroll view with made-up drags in a small scene and compares where it comes to
 * rest, which pages or cells it makes and which page turns it reports. Two callbacks append to
 * made and turns, so a test compares the whole sequence of calls and not just the last one.
 */
#include "gallery/ranking/RankPageView.h"

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "engine/ui/controls/ScrollView.h"

namespace {

using engine::Node;
using testing::ElementsAre;

class RankPageViewTest : public testing::Test {
 protected:
  RankPageViewTest() {
    // Inactive until the item and both callbacks are set, so that activation finds the view fully
    // wired.
    node->SetActive(false);
    node->AddRect()->SetSize({100, 100});
    content->AddRect()->SetSize({400, 100});
    scroll->horizontal = true;
    view = node->Add<RankPageView>();
    view->Item = Node::Create("Page", content);
    view->Item->SetActive(false);
    view->OnPageChanged = [this](int page) { turns.push_back(page); };
    view->CreateItemCall = [this](Node*, int number) { made.push_back(number); };
    node->SetActive(true);
    scroll->SetNormalizedPosition(0, 0);
    scene.Step(0);
  }

  /// Drags to that normalised position and answers with where the view comes to rest.
  float ReleaseAt(float position) {
    view->OnBeginDrag({});
    scroll->SetNormalizedPosition(0, position);
    view->OnEndDrag({});
    // Three seconds of frames let the glide end before the position is read.
    for (int frame = 0; frame < 180; ++frame) scene.Step(1 / 60.f);
    return scroll->NormalizedPosition().x;
  }

  engine::Scene scene;
  Node* node = Node::Create("View");
  Node* content = Node::Create("Content", node);
  engine::ScrollView* scroll = node->Add<engine::ScrollView>();
  RankPageView* view = nullptr;
  std::vector<int> turns;
  std::vector<int> made;
};

TEST_F(RankPageViewTest, GrowsByAPageAtItsEndUpToFourAndGlidesToTheNearest) {
  EXPECT_NEAR(ReleaseAt(0.5f), 0, 0.01f) << "halfway goes to the lower page";
  EXPECT_THAT(made, ElementsAre(0, 1));
  // With two pages 0.7 is nearest to page 1. Arriving there adds page 2, so page 1 now lies at
  // 1/2. The next release adds page 3 and page 2 lies at 2/3; the last adds nothing and rests at
  // 1.
  EXPECT_NEAR(ReleaseAt(0.7f), 1 / 2.f, 0.01f);
  EXPECT_NEAR(ReleaseAt(0.9f), 2 / 3.f, 0.01f);
  EXPECT_NEAR(ReleaseAt(0.9f), 1, 0.01f);
  EXPECT_THAT(made, ElementsAre(0, 1, 2, 3));
  EXPECT_THAT(turns, ElementsAre(0, 1, 2, 3));
}

TEST_F(RankPageViewTest, SensitivityCarriesAShortDragOn) {
  view->sensitivity = 3;
  // Of two pages, 0.2 is nearer to page 0, so the turn to page 1 comes from the sensitivity.
  ReleaseAt(0.2f);
  EXPECT_THAT(turns, ElementsAre(1));
}

TEST_F(RankPageViewTest, GridPagesFollowThePlainOnesAndNumberTheirCellsThrough) {
  made.clear();
  view->InitPage(view->Item, 5);
  view->LayoutGrid(Node::Create("Cell"), 1, 2);
  EXPECT_THAT(made, ElementsAre(0, 1, 2, 3));

  view->SetPageIndex(3);
  EXPECT_THAT(made, ElementsAre(0, 1, 2, 3, 4, 5));
  EXPECT_EQ(content->Children().back()->ChildCount(), 2);
}

}  // namespace
