/*
 * Opens a closet stocked through the save, then drags round the room bay by bay, recording each
 * part apart so that settling frames stay out of the figures.
 */
#include "Benchmarks.h"
#include "Budgets.h"
#include "Recording.h"
#include "support/ClosetStock.h"
#include "support/Journey.h"

namespace {

constexpr int kBays = 8;

}  // namespace

void MeasureCloset(Report& report) {
  Journey game;
  ClosetStock stock(game.DataFolder());
  stock.Fill();
  game.PrepareSave(stock.save);
  Record(game, [&] { game.Wait(2); });

  const FrameTimes opening = Record(game, [&] {
    game.Tap("ClosetGUIBtn");
    game.Until("GUIParent/ClosetGUI");
  });
  report.Add("opening the full closet", opening.total / 1000, budget::kOpeningCloset);
  Record(game, [&] { game.Wait(3); });

  // Once round the room; the slowest bay counts.
  FrameTimes slowest;
  double worst = 0;
  for (int bay = 0; bay < kBays; ++bay) {
    const FrameTimes times = Record(game, [&] {
      game.Drag({625, 700}, {95, 700});
      game.Wait(0.5f);
    });
    // The record with the highest median is kept, but the worst frame is gathered over all bays:
    // medians of 10 and 12 with worst frames of 40 and 30 end as 12 and 40.
    if (times.median > slowest.median) slowest = times;
    worst = std::max(worst, times.worst);
  }
  slowest.worst = worst;
  AddMedianFrame(report, "full closet", slowest, budget::kMedianClosetFrame);
  report.Add("frame without drawing, full closet", slowest.logic, budget::kFrameWithoutDrawing);
  AddPeakMemory(report, "full closet", game);
}
