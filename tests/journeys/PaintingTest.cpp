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

/// Over all the saved images of garment pieces.
int CountTexels(const Journey& game, bool (*wanted)(engine::Color32)) {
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
  paint(0, kTeal);
  game.Tap("PaintGroup/LastBtn");
  game.Wait(1);
  paint(1, kRose);
  game.Shot("painted");
  play.Next();
  play.AddLaces();
  play.TakePhotos();

  EXPECT_GT(CountTexels(game, [](engine::Color32 c) { return c.r > c.g + 100; }), 5000);
  EXPECT_EQ(CountTexels(game, [](engine::Color32 c) { return c.g > c.r + 100; }), 0);
}

INSTANTIATE_TEST_SUITE_P(Paint, PaintingJourney, testing::Values("false", "true"));

}  // namespace
