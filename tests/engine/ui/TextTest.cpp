/*
 * Follows text through shaping, line breaking, font choice and drawing, and checks what each stage
 * hands to the next. Shaping gives glyphs that name a face and an id; layout turns them into
 * lines, and the atlas turns face, id and size into a texture page. The atlas tests watch pages
 * through weak pointers, so that the test itself never keeps one alive.
 */
#include "engine/ui/text/Text.h"

#include <gmock/gmock.h>

#include "engine/render/DrawList.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextBlock.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The number of glyphs on each line, at a size of 10.
std::vector<size_t> LineLengths(const char* text, float width) {
  std::vector<size_t> lengths;
  for (const TextLine& line :
       LayOutText(ShapeText(text).glyphs, {.size = 10}, {width, 999}).lines) {
    lengths.push_back(line.end - line.begin);
  }
  return lengths;
}

TEST(TextLayout, BreaksLinesAsEachScriptDoes) {
  // Spaces at a break and the line-end characters count in neither line, and the blank line
  // between the two line feeds is kept with a length of 0.
  EXPECT_THAT(LineLengths("one   two\r\n\nsix", 30), ElementsAre(3, 3, 0, 3));
  // Between any two ideographs, but not before a full stop.
  EXPECT_THAT(LineLengths("设计礼服。好", 41), ElementsAre(3, 3));
  // Korean breaks at its space, not between syllables.
  EXPECT_THAT(LineLengths("새로운 드레스", 52), ElementsAre(3, 3));
  // A width below that of one glyph still puts a glyph on each line.
  EXPECT_THAT(LineLengths("mm", 1), ElementsAre(1, 1));
}

TEST(Fonts, OneCharacterIsDrawnInItsRegionalForm) {
  const auto inkIn = [](CjkRegion region) {
    Fonts::Get().SetRegion(region);
    const ShapedGlyph glyph = ShapeText("直").glyphs.at(0);
    return glyph.face->Rasterize(glyph.id, 32, 0, 0).coverage;
  };
  EXPECT_NE(inkIn(CjkRegion::Japanese), inkIn(CjkRegion::SimplifiedChinese));
}

TEST(GlyphAtlas, LetsGoOfOldPagesWhenItIsFull) {
  const ShapedGlyph glyph = ShapeText("W").glyphs.at(0);
  GlyphAtlas atlas;
  const std::weak_ptr<Texture> first = atlas.Find({glyph.face, glyph.id, 1600}).page;
  EXPECT_FALSE(first.expired());
  for (int size = 1601; size < 1640; ++size)
    ASSERT_TRUE(atlas.Find({glyph.face, glyph.id, size}).page);
  EXPECT_TRUE(first.expired());
}

TEST(TextBlock, HoldsNoGlyphPageThatTheAtlasHasLetGo) {
  TextBlock block;
  block.Set("Hem", {.size = 20}, {Vec2(0), Vec2(200, 40)}, Alignment::Centre);
  const View view{.projection = glm::ortho(0.f, 200.f, 0.f, 40.f), .size = {200, 40}};
  const auto draw = [&] {
    DrawList list(view);
    block.Draw(list, {.color = Color::White()}, 1, Mat4(1));
    return std::pair(list.Commands().empty() ? nullptr : list.Commands().front().texture,
                     list.Vertices().size());
  };
  // The pair from each call dies with its statement, so no page is kept alive here.
  const size_t vertices = draw().second;
  const std::weak_ptr<Texture> first = draw().first;
  ASSERT_FALSE(first.expired());

  // Glyphs this large fill the atlas's pages within a few dozen.
  const ShapedGlyph glyph = ShapeText("W").glyphs.at(0);
  for (int size = 1700; size < 1760; ++size) GlyphAtlas::Get().Find({glyph.face, glyph.id, size});
  EXPECT_TRUE(first.expired());
  // The block has to look its glyphs up again, and the same vertex count shows that none was lost.
  const auto [page, verticesAgain] = draw();
  EXPECT_TRUE(page);
  EXPECT_EQ(verticesAgain, vertices);
}

using TextTest = UiFixture;

TEST_F(TextTest, ShrinksToFitAndReportsWhatStillFails) {
  Text* label = Box(canvas, {200, 80}, {}, "Label")->Add<Text>();
  label->text = "Дизайн Größe 服";
  EXPECT_EQ(label->ShownSize(), 32);
  // There is room for a second line, but a word is not cut while it can shrink.
  label->text = "Einstellungsmenü";
  EXPECT_LT(label->ShownSize(), 24);
  EXPECT_THAT(FindTextFaults(*canvas), ElementsAre());

  // The word needs a size under 24, so a floor of 30 leaves it too wide.
  label->minSize = 30;
  EXPECT_THAT(FindTextFaults(*canvas), ElementsAre("Canvas/Label: \"Einstellungsmenü\" overflows"));
  label->text = "a\U0001F457\xFF";
  EXPECT_THAT(FindTextFaults(*canvas), ElementsAre(HasSubstr("no font has \"\U0001F457")));
}

}  // namespace
}  // namespace engine
