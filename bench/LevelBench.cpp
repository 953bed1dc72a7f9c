#include <fmt/format.h>

#include "Benchmarks.h"
#include "Budgets.h"
#include "Recording.h"
#include "support/Journey.h"
#include "support/LevelPlay.h"

using engine::Vec2;

namespace {

struct Screen {
  std::string name;
  FrameTimes times;
};

struct LevelTimes {
  std::vector<Screen> screens;
  /// In milliseconds: the frame that saves the design, which is in none of the screens.
  double save = 0;
};

/// Two seconds of one finger circling over the garment at some 1500 pixels a second.
void Scribble(Journey& game, Vec2 middle) {
  game.Touch(0, "down", middle);
  for (float turn = 0; turn < 36; turn += 0.3f) {
    game.Touch(0, "move", middle + Vec2(std::sin(turn), std::sin(turn / 7)) * 130.f);
  }
  game.Touch(0, "up", middle);
}

/// Plays the first level after a launch, where everything is used for the first time.
LevelTimes PlayLevel(Journey& game, const std::string& mode, bool onModel) {
  LevelPlay play(game, LevelPlay::Wish::Meet);
  LevelTimes level;
  const auto screen = [&](const std::string& name, const std::function<void()>& work) {
    level.screens.push_back({name, Record(game, work)});
  };
  Record(game, [&] { AwaitControl(game, "Btn/StartBtn"); });
  screen("start screen", [&] { game.Wait(1); });
  screen("choice of mode", [&] { play.Begin(mode); });
  screen("garment step", [&] { play.ChooseGarment(); });
  screen("mid-stroke", [&] { Scribble(game, {360, onModel ? 850 : 476}); });
  if (game.Targets("UndoBtn").empty()) throw std::runtime_error("the stroke painted nothing");
  screen("paint step", [&] { play.Paint(); });
  screen("lace step", [&] { play.AddLaces(); });
  screen("photo shoot", [&] {
    play.Shoot();
    AwaitControl(game, "ImageParent/Shot1");
  });
  level.save = Record(game, [&] { game.Tap("ImageParent/Shot1"); }).worst;
  if (game.Saved("RankClothIndex") != 1) throw std::runtime_error("the tap saved no design");
  screen("result", [&] { play.Collect(); });
  screen("reward", [&] {
    play.LeaveReward();
    game.Wait(0.5f);
  });
  return level;
}

/// The median, which a hitch of the machine's in one play of three leaves alone.
double Middle(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

/// The rows "worst frame, `setUp`: SCREEN": the median of the plays' worst frames on that screen,
/// with each play's beside it.
void AddWorstFrames(Report& report, const std::string& setUp,
                    const std::vector<std::vector<Screen>>& plays) {
  for (size_t screen = 0; screen < plays.front().size(); ++screen) {
    std::vector<double> worst, fill;
    for (const std::vector<Screen>& play : plays) {
      worst.push_back(play[screen].times.worst);
      fill.push_back(play[screen].times.fill);
    }
    report.Add(fmt::format("worst frame, {}: {}", setUp, plays.front()[screen].name), Middle(worst),
               budget::kWorstFrame,
               fmt::format("{:.0f} ms, fill {:.2f} ms", fmt::join(worst, ", "), Middle(fill)));
  }
}

/// The worst frames come from three plays, each after a launch of its own; the other rows from the
/// first.
void MeasureLevel(Report& report, const std::string& setUp, const std::string& mode, bool onModel) {
  constexpr size_t kPlays = 3;
  const Journey::Options options{.set = {fmt::format("PaintOnModel={}", onModel)}};
  Journey game(options);
  game.PrepareSave(LevelPlay::VeteranSave());
  const auto [screens, save] = PlayLevel(game, mode, onModel);

  for (const auto& [name, times] : screens) {
    AddMedianFrame(report, setUp + ": " + name, times, budget::kMedianFrame);
  }
  const auto addHighest = [&](const std::string& work, double FrameTimes::*figure, Budget limit) {
    const Screen& highest =
        *std::ranges::max_element(screens, {}, [&](const Screen& s) { return s.times.*figure; });
    report.Add(work + ", " + setUp, highest.times.*figure, limit, highest.name);
  };
  addHighest("frame without drawing", &FrameTimes::logic, budget::kFrameWithoutDrawing);
  report.Add("saving a design, " + setUp, save, budget::kSavingDesign);
  AddPeakMemory(report, setUp, game);

  std::vector<std::vector<Screen>> plays{screens};
  game.Quit();
  while (plays.size() < kPlays) {
    Journey again(options);
    again.PrepareSave(LevelPlay::VeteranSave());
    plays.push_back(PlayLevel(again, mode, onModel).screens);
  }
  AddWorstFrames(report, setUp, plays);
}

}  // namespace

void MeasureLevels(Report& report) {
  MeasureLevel(report, "flat", "Pub", false);
  MeasureLevel(report, "on the model", "Normal", true);
}
