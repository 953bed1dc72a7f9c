/*
 * Checks canvas sizes, layout groups and the cutting of quads against positions worked out by
 * hand. Most layouts are settled by Step, the grid by RebuildLayout. Local positions are measured
 * from the parent's centre.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/graphics/Quads.h"
#include "engine/ui/layout/LayoutGroups.h"
#include "engine/ui/layout/SizeFitter.h"
#include "engine/ui/text/Text.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

struct ScreenCase {
  IVec2 screen;
  Vec2 canvasSize;
};

struct CanvasTest : UiFixture, testing::WithParamInterface<ScreenCase> {
  CanvasTest() : UiFixture(GetParam().screen) {}
};

TEST_P(CanvasTest, HoldsTheDesignSizeAndAgreesWithItsCamera) {
  Camera* camera = Node::Create("UICamera")->Add<Camera>();
  camera->GetNode()->SetPosition({30, 2, -10});
  canvas->Get<Canvas>()->camera = camera;
  Node* corner = Box(canvas, {0, 0});
  corner->GetRect()->SetAnchors({1, 1}, {1, 1});
  Step();

  const Vec2 screen = GetParam().screen;
  // The canvas covers at least 720 by 1280 and grows along one side. At 768 by 1024 the smaller
  // ratio, 1024 / 1280 = 0.8, decides, so the width becomes 768 / 0.8 = 960.
  EXPECT_LT(glm::distance(canvas->GetRect()->Size(), GetParam().canvasSize), 0.01f);
  // An empty box anchored to the upper right corner has to land on the last pixel of the screen,
  // wherever the camera stands.
  EXPECT_LT(glm::distance(On(corner), screen), 0.01f);
  EXPECT_LT(glm::distance(Vec2(camera->WorldToScreen(corner->Position())), screen), 0.01f);
  EXPECT_FLOAT_EQ(canvas->WorldScale().x, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasTest,
                         testing::Values(ScreenCase{{720, 1280}, {720, 1280}},
                                         ScreenCase{{1080, 2340}, {720, 1560}},
                                         ScreenCase{{768, 1024}, {960, 1280}}));

using LayoutTest = UiFixture;

TEST_F(LayoutTest, ARowSkipsHiddenChildrenAndSharesOutWhatIsLeft) {
  Node* row = Box(canvas, {400, 100});
  auto* layout = row->Add<RowLayout>();
  layout->style.spacing = 10;
  layout->padding = Edges(20);
  Node* first = Box(row, {50, 40});
  Node* hidden = Box(row, {500, 40});
  Node* last = Box(row, {100, 40});
  hidden->SetActive(false);
  Step();
  // Both boxes and one gap take 160, centred from -80 to 80, so the first is at -80 + 25. The
  // hidden child adds neither width nor a gap.
  EXPECT_EQ(first->LocalPosition(), Vec3(-55, 0, 0));

  last->Add<LayoutHint>()->grow = 1;
  Step();
  // Growing fills the row inside its padding, -180 to 180: the first box moves to -180 + 25 and
  // the last gets 360 - 50 - 10.
  EXPECT_EQ(first->LocalPosition().x, -155);
  EXPECT_EQ(last->GetRect()->Size(), Vec2(300, 40));
}

TEST_F(LayoutTest, AGridWrapsAndItsFitterFollowsAtOnce) {
  Node* grid = Box(canvas, {330, 0});
  grid->Add<GridLayout>()->style.spacing = {10, 10};
  grid->Add<SizeFitter>()->fitHeight = true;
  for (int i = 0; i < 7; ++i) Box(grid, {1, 1});
  RebuildLayout(grid);
  // Three cells of 100 with two gaps fit into 330, so seven children need three rows: 3 * 100 + 2
  // * 10 = 320. The children's own size of 1 by 1 plays no part.
  EXPECT_EQ(grid->GetRect()->Size(), Vec2(330, 320));
  EXPECT_EQ(grid->Child(6)->LocalPosition(), Vec3(-110, -110, 0));
}

TEST_F(LayoutTest, ABubbleGrowsWithItsWrappedTextWithinOneFrame) {
  Node* bubble = Box(canvas, {200, 0});
  auto* column = bubble->Add<ColumnLayout>();
  column->style.stretch = true;
  column->padding = Edges(10);
  bubble->Add<SizeFitter>()->fitHeight = true;
  Node* line = Box(bubble, {900, 0});
  line->Add<Text>()->text = "something summery please";
  line->Add<SizeFitter>()->fitHeight = true;
  Step();
  // The line starts out 900 wide and is narrowed to 180 first; only then can its height, three
  // lines of 40, be known and passed up to the bubble.
  EXPECT_EQ(bubble->GetRect()->Size(), Vec2(200, 3 * 40 + 20));
  EXPECT_EQ(line->Get<Text>()->ShownSize(), 32);
}

TEST(Quads, SlicedCornersStayRoundInAPlaceTooSmallForThem) {
  const auto quads = SliceQuad({{{0, 0}, {200, 20}}, kWholeUv}, {80, 80}, Edges(20));
  // Two corners of 20 don't fit into a height of 20, so they shrink to 10 and the middle row
  // vanishes: three columns by two rows. The picture is still cut at 20 / 80.
  ASSERT_EQ(quads.size(), 6u);
  EXPECT_EQ(quads[0].place.size, Vec2(10, 10));
  EXPECT_EQ(quads[0].uv.size, Vec2(0.25f));
}

TEST(Quads, CoveringCropsThePictureAndContainingShrinksThePlace) {
  const Quad square{{{0, 0}, {100, 100}}, kWholeUv};
  // Covering doubles the picture to 100 by 200, of which the middle half shows. Containing keeps
  // it at 50 by 100 and centres it.
  EXPECT_EQ(FitQuad(square, {50, 100}, Fit::Cover).uv, (Rect{{0, 0.25f}, {1, 0.5f}}));
  EXPECT_EQ(FitQuad(square, {50, 100}, Fit::Contain).place, (Rect{{25, 0}, {50, 100}}));
}

}  // namespace
}  // namespace engine
