/*
 * Checks which strokes survive changes of garment, steps back and undo, by counting pixels of two
 * easily separated colours. CountTexels looks at the piece images in the data folder, which are
 * counted after the photos are taken, while SurfaceOnScreen and Count look at the flat surface
 * during play. The counts are held against thresholds or an earlier count, since the exact size of
 * a stroke does not matter.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/base/Files.h"
#include "engine/base/Png.h"
#include "support/Journey.h"
#include "support/LevelPlay.h"

namespace {

// Places in the row of colours.
constexpr int kRose = 0;
constexpr int kTeal = 3;

// The lead of more than 100 keeps the two tests apart: no colour passes both, and white or grey
// passes neither, as 255 is not above 355.
bool IsRose(engine::Color32 c) { return c.r > c.g + 100; }
bool IsTeal(engine::Color32 c) { return c.g > c.r + 100; }

/// Over all the saved images of garment pieces.
int CountTexels(const Journey& game, bool (*wanted)(engine::Color32)) {
  // The whole name must match, with three numbers after the letters. Skirt_5_1_1.png counts, while
  // ClothIcon_5_1.png has only two numbers and is skipped.
  static const std::regex kPieceImage(R"([A-Za-z]+_\d+_\d+_\d+\.png)");
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(game.DataFolder())) {
    if (!std::regex_match(entry.path().filename().string(), kPieceImage)) continue;
    const auto image = engine::DecodePng(engine::ReadFile(entry.path()).value());
    count += std::ranges::count_if(image.value().bitmap.Pixels(), wanted);
  }
  return count;
}

class PaintingJourney : public testing::TestWithParam<const char*> {};

TEST_P(PaintingJourney, TheSavedPiecesHoldOnlyWhatWasPaintedAfterTheChangeOfGarment) {
  Journey game({.set = {std::string("PaintOnModel=") + GetParam(), "AllFree=true"}});
  LevelPlay play(game);
  play.Begin();
  const auto paint = [&](int garment, int colour) {
    play.TapCell("Group/ClothGroup", garment);
    play.Next();
    play.TapCell("Group/PaintGroup/Parent/Brushes", colour);
    play.Stroke();
    play.Stroke(-60);
  };
  // Teal goes only on the first garment, which is then given up for another. A single teal texel
  // in the saved pieces would therefore be left over from it.
  paint(0, kTeal);
  game.Tap("PaintGroup/LastBtn");
  game.Wait(1);
  paint(1, kRose);
  game.Shot("painted");
  play.Next();
  play.AddLaces();
  play.TakePhotos();

  EXPECT_GT(CountTexels(game, IsRose), 5000);
  EXPECT_EQ(CountTexels(game, IsTeal), 0);
}

INSTANTIATE_TEST_SUITE_P(Paint, PaintingJourney, testing::Values("false", "true"));

/// The part of the screen where the flat painting surface is on view.
engine::Bitmap SurfaceOnScreen(Journey& game, const std::string& shot) {
  const engine::Bitmap screen = game.Shot(shot);
  const Journey::Box surface = game.Node("Overlay/ColorRect");
  // The node gives its centre, the crop needs a corner: a centre of 360 and a width of 600 put the
  // left edge at 60.
  return screen.Cropped(engine::IVec2(surface.at - surface.size / 2.f),
                        engine::IVec2(surface.size));
}

int Count(const engine::Bitmap& picture, bool (*wanted)(engine::Color32)) {
  return int(std::ranges::count_if(picture.Pixels(), wanted));
}

TEST(Paint, GoingBackFromTheLacesKeepsEveryStrokeOfTheFlatSurfaces) {
  Journey game;
  LevelPlay play(game);
  play.Begin();
  play.ChooseGarment();
  play.TapCell("Group/PaintGroup/Parent/Brushes", kTeal);
  play.Stroke();
  const int teal = Count(SurfaceOnScreen(game, "teal"), IsTeal);
  ASSERT_GT(teal, 10000);
  // Makes one trip to the laces and back, then returns a new picture of the surface.
  const auto back = [&](const std::string& shot) {
    play.Next();
    game.Tap("BuffGroup/LastBtn");
    game.Until("Group/PaintGroup");
    game.Wait(1);
    return SurfaceOnScreen(game, shot);
  };
  // A tenth may be lost on the way: of 20,000 teal pixels, more than 18,000 must return.
  EXPECT_GT(Count(back("back"), IsTeal), teal * 9 / 10);

  play.TapCell("Group/PaintGroup/Parent/Brushes", kRose);
  play.Stroke(-90);
  const int rose = Count(SurfaceOnScreen(game, "rose"), IsRose);
  ASSERT_GT(rose, 10000);
  // Undo has to take away the rose stroke alone, and redo has to bring it back before the second
  // trip.
  game.Tap("UndoRedo/UndoBtn");
  const engine::Bitmap undone = SurfaceOnScreen(game, "undone");
  EXPECT_LT(Count(undone, IsRose), rose / 10);
  EXPECT_GT(Count(undone, IsTeal), teal * 9 / 10) << "undo goes no further back than the return";
  game.Tap("UndoRedo/RedoBtn");

  const engine::Bitmap again = back("back-again");
  EXPECT_GT(Count(again, IsTeal), teal * 9 / 10);
  EXPECT_GT(Count(again, IsRose), rose * 9 / 10);
  play.Next();
  play.AddLaces();
  play.TakePhotos();

  EXPECT_GT(CountTexels(game, IsTeal), 5000);
  EXPECT_GT(CountTexels(game, IsRose), 5000);
}

}  // namespace
