#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/base/Png.h"
#include "support/Journey.h"
#include "support/LevelPlay.h"

namespace {

/// The first colour is a rose, and nothing on a bare piece is that far from grey.
int CountRose(const std::filesystem::path& image) {
  const auto picture = engine::DecodePng(engine::ReadFile(image).value_or(""));
  return std::ranges::count_if(picture.value().bitmap.Pixels(),
                               [](engine::Color32 texel) { return texel.r > texel.g + 80; });
}

class PaintingJourney : public testing::TestWithParam<const char*> {};

TEST_P(PaintingJourney, TheSavedPiecesHoldOnlyWhatWasPaintedAfterTheChangeOfGarment) {
  Journey game({.set = {std::string("PaintOnModel=") + GetParam(), "AllFree=true"}});
  LevelPlay play(game);
  play.Begin();
  play.TapCell("ClothGroup", 0);
  play.Next();
  game.Wait(1);
  play.Stroke();
  game.Shot("first");

  game.Tap("PaintGroup/LastBtn");
  game.Wait(1);
  play.TapCell("ClothGroup", 1);
  play.Next();
  game.Wait(1);
  play.Stroke();
  game.Shot("second");
  play.Next();
  play.AddLaces();
  play.TakePhotos();
  game.Wait(1);

  int front = 0;
  for (const auto& entry : std::filesystem::directory_iterator(game.DataFolder())) {
    const std::string name = entry.path().filename();
    if (name.find("_1_") != name.npos) front += CountRose(entry.path());
  }
  EXPECT_GT(front, 3000);
}

INSTANTIATE_TEST_SUITE_P(Paint, PaintingJourney, testing::Values("false", "true"));

}  // namespace
