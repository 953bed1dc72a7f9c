/*
 * Checks how items are packed into pages of six columns and three rows, by asking for one position
 * after another and comparing centres 110 apart.
 */
#include "dressup/lace/BuffPageView.h"

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"

namespace {

using engine::Node;
using engine::Vec2;

class BuffPageViewTest : public testing::Test {
 protected:
  Vec2 Put(float width, float height) { return view->GetPos({width, height}, itemSize); }

  engine::Scene scene;
  BuffPageView* view = Node::Create("View")->Add<BuffPageView>();
  engine::RectTransform* content =
      Node::Create("Content", Node::Create("Viewport", view->GetNode()))->AddRect();
  Vec2 itemSize{0};
};

TEST_F(BuffPageViewTest, FillsAPageColumnByColumnBeforeItAddsTheNext) {
  EXPECT_EQ(Put(1, 1), Vec2(65, 65));
  EXPECT_EQ(Put(1, 1), Vec2(65, 175));
  // Completes the 18 cells of the first page; content is 660 a page plus 10.
  for (int i = 2; i < 18; ++i) Put(1, 1);
  EXPECT_EQ(content->Size().x, 670);

  EXPECT_EQ(Put(1, 1), Vec2(725, 65));
  EXPECT_EQ(content->Size().x, 1330);

  view->Init();
  EXPECT_EQ(Put(1, 1), Vec2(65, 65));
}

TEST_F(BuffPageViewTest, AnItemThatNeedsANewPageStartsThereAndLaterOnesMayStraddleTwo) {
  Put(5, 3);
  // One free column is too narrow, so this takes the next page's first two rows. The following
  // item spans both pages in row three: 65 + 5.5 * 110 = 670.
  EXPECT_EQ(Put(2, 2), Vec2(780, 120));
  EXPECT_EQ(Put(2, 1), Vec2(670, 285));
}

TEST_F(BuffPageViewTest, AFractionCoversAWholeCell) {
  EXPECT_EQ(Put(1.5f, 3), Vec2(92.5f, 175));
  EXPECT_EQ(itemSize, Vec2(150, 300));
  EXPECT_EQ(Put(1, 1), Vec2(285, 65));
}

TEST_F(BuffPageViewTest, RefusesWhatIsLargerThanAPage) {
  engine::LogRecorder log;
  EXPECT_EQ(Put(7, 1), Vec2(0));
  EXPECT_THAT(log.Take(), testing::SizeIs(1));
  // Still fits the first page, so the refused item claimed no cells.
  EXPECT_EQ(Put(6, 3), Vec2(340, 175));
  EXPECT_EQ(view->PageCount, 1);
}

}  // namespace
