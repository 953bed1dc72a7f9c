/*
 * Drives a running game through a Journey's named commands and turns the answers into report rows.
 * Frame times cover what happens between "record" and "report", so the scenario has to run inside
 * that pair.
 */
#include "Recording.h"

#include "Budgets.h"
#include "support/Journey.h"

FrameTimes Record(Journey& game, const std::function<void()>& play) {
  game.Run("record");
  play();
  const Journey::Json times = game.Run("report");
  return {times["median_ms"], times["worst_ms"], times["logic_ms"], times["fill_ms"],
          times["total_ms"]};
}

void AwaitControl(Journey& game, const std::string& part) {
  // At a sixtieth of a second each, 600 frames give the control ten seconds of game time before
  // the wait throws.
  constexpr int kPatienceInFrames = 600;
  for (int frame = 0; game.Targets(part).empty(); ++frame) {
    if (frame == kPatienceInFrames) throw std::runtime_error(part + " never came within reach");
    game.Wait(1.f / 60);
  }
}

void AddMedianFrame(Report& report, const std::string& scene, const FrameTimes& times,
                    Budget budget) {
  // The budget applies to the ratio: a 12 ms median over a 2 ms fill counts as 6. The milliseconds
  // go only into the note.
  report.Add("median frame, " + scene, times.median / times.fill, budget,
             fmt::format("{:.1f} ms, fill {:.2f} ms, worst {:.0f} ms", times.median, times.fill,
                         times.worst));
}

void AddPeakMemory(Report& report, const std::string& scene, Journey& game) {
  report.Add("peak memory, " + scene, game.Run("memory")["peak_mb"], budget::kPeakMemory);
}
