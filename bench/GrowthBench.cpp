/*
 * Plays level after level in one Journey and compares memory after a settled level with that after
 * the last, so that what the early levels load once doesn't count as growth.
 */
#include "Benchmarks.h"
#include "Budgets.h"
#include "Recording.h"
#include "support/Journey.h"
#include "support/LevelPlay.h"

namespace {

constexpr int kSettledLevel = 20;
constexpr int kLastLevel = 100;

/// Draws one frame of each screen, since drawing them all would take half an hour.
void PlayLevel(Journey& game, const std::string& mode) {
  LevelPlay play(game);
  play.Begin(mode);
  // Each frame is drawn before its stage runs, so it shows what the stage before left; the draw
  // after the loop shows the last, seven in all.
  for (const auto stage : {&LevelPlay::ChooseGarment, &LevelPlay::Paint, &LevelPlay::AddLaces,
                           &LevelPlay::TakePhotos, &LevelPlay::Collect, &LevelPlay::LeaveReward}) {
    game.Run("draw");
    (play.*stage)();
  }
  game.Run("draw");
}

}  // namespace

void MeasureGrowth(Report& report) {
  Journey game;
  game.PrepareSave(LevelPlay::VeteranSave());
  double settled = 0;
  for (int level = 1; level <= kLastLevel; ++level) {
    PlayLevel(game, LevelPlay::kModes[level % std::size(LevelPlay::kModes)]);
    // 210 MB here and 216 MB at the end give a growth of 6 MB.
    if (level == kSettledLevel) settled = game.Run("memory")["now_mb"];
  }
  const double last = game.Run("memory")["now_mb"];
  report.Add(fmt::format("memory growth from level {} to {}", kSettledLevel, kLastLevel),
             last - settled, budget::kMemoryGrowth, fmt::format("to {:.0f} MB", last));
  AddPeakMemory(report, fmt::format("{} levels", kLastLevel), game);
}
