// The launch and the ranking, whose work grows with the number of saved designs.
#include <numeric>

#include "Benchmarks.h"
#include "Budgets.h"
#include "Recording.h"
#include "Timing.h"
#include "support/Designs.h"
#include "support/Journey.h"
#include "support/LevelPlay.h"

namespace {

constexpr int kDesigns = 500;

/// Plays one level for a real photo, which all the designs then share.
void PrepareDesigns(Journey& game) {
  LevelPlay(game).PlayToResult();
  const auto photo = [&](const std::string& garment, int index) {
    return game.DataFolder() / fmt::format("ClothIcon_{}_{}.png", garment, index);
  };
  const auto shared = game.DataFolder() / "Photo.png";
  // Moved out of its slot first, since create_hard_link fails on a name in use, as it would be
  // were the played garment 1. The links ClothIcon_1_1.png to ClothIcon_1_500.png then share one
  // file's data, so 500 designs take the room of one photo.
  rename(photo(game.Temp("SaveClothID"), 1), shared);
  for (int index = 1; index <= kDesigns; ++index) create_hard_link(shared, photo("1", index));

  std::vector<int> hearts(kDesigns);
  // Hearts run from 1 to 500, so no two designs have the same count.
  std::iota(hearts.begin(), hearts.end(), 1);
  Journey::Json save = game.ReadSave();
  save.update(SaveWithDesigns(hearts));
  game.PrepareSave(save);
}

/// From the start of the process.
double SecondsToLaunch(Journey& game) {
  // The wall clock covers the wait for the first answer, and the recorded frames, in milliseconds,
  // the rest: 0.4 s and 350 ms make 0.75 s.
  const double toFirstFrame = Seconds([&] { game.Wait(0); });
  return toFirstFrame + Record(game, [&] { AwaitControl(game, "Btn/StartBtn"); }).total / 1000;
}

}  // namespace

void MeasureLaunch(Report& report) {
  Journey game;
  report.Add("launch to a usable start screen", SecondsToLaunch(game), budget::kLaunch);
  // Comes after the first launch is measured, since it plays a level and replaces the save.
  PrepareDesigns(game);
  game.options.date = "2025-03-11";
  report.Add(fmt::format("launch with {} designs on a new day", kDesigns), SecondsToLaunch(game),
             budget::kLaunchWithDesigns);
}

void MeasureRanking(Report& report) {
  Journey game;
  PrepareDesigns(game);
  game.Tap("StartGUI/Btn/PhotoGUIBtn");
  game.Until("GUIParent/RankGUI");
  // Recorded and dropped, so that the opening frames stay out of the scrolling.
  Record(game, [&] { game.Wait(1); });
  const FrameTimes scrolling = Record(game, [&] {
    for (int fling = 0; fling < 10; ++fling) {
      game.Drag({360, 250}, {360, 850}, 0.2f);
      game.Wait(0.3f);
    }
  });
  const std::string scene = fmt::format("scrolling {} designs", kDesigns);
  AddMedianFrame(report, scene, scrolling, budget::kMedianFrame);
  AddPeakMemory(report, scene, game);
}
