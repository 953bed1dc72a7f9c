/*
 * Times whole frames of the real game in the middle of a paint stroke, once with PaintOnModel off
 * and once with it on. The game is booted and led through a mode and a step change, with time to
 * settle after each; then a finger goes down and keeps moving while frames are timed. Google
 * Benchmark receives the median frame as its iteration time, and counters carry the ratio to the
 * fill time beside the budget.
 */
#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "core/registry/SC.h"
#include "engine/Application.h"
#include "engine/input/Input.h"
#include "flow/modes/GameModeManager.h"
#include "flow/steps/StepManager.h"
#include "paint/undo/RevokeManager.h"
#include "playtest/FrameTimes.h"
#include "support/Paths.h"

namespace {

constexpr float kFrame = 1.f / 60;
constexpr int kBudgetInFills = 12;

/// Whole frames of the real game while a finger scribbles over the garment at some 1500 pixels a
/// second, from the press on.
void MidStrokeFrame(benchmark::State& state, bool onModel) {
  const TempFolder data;
  const engine::LaunchOptions options{.dataFolder = data.Path(),
                                      .assetFolder = BakedAssets(),
                                      .settings = {{"PaintOnModel", onModel ? "true" : "false"}},
                                      .unattended = true};
  engine::Application application(Game::kName, options);
  const Game game(options);
  const auto settle = [&] {
    // Four seconds of game time.
    for (int frame = 0; frame < 240; ++frame) application.Step(kFrame);
  };
  settle();
  SC::GetC<GameModeManager>()->ChangeMode(ModeType::Color);
  SC::GetC<GameModeManager>()->StartEvent();
  settle();
  SC::GetC<StepManager>()->NextStep();
  settle();

  const engine::Vec2 middle(360, onModel ? 850 : 476);
  float turn = 0;
  // Pressed once before the timing and not lifted in between, so the timed frames all belong to
  // one stroke.
  engine::Input::Get().PressFinger(0, middle);
  FrameTimes times;
  for (auto _ : state) {
    times = TimeFrames(120, [&] {
      application.Step(kFrame);
      turn += 0.3f;
      // Sideways the finger peaks at 130 × 0.3 × 60 = 2340 pixels a second and averages about
      // 1490. The vertical swing is seven times slower, which spreads the stroke over an area
      // instead of one line.
      engine::Input::Get().MoveFinger(
          0, middle + engine::Vec2(std::sin(turn), std::sin(turn / 7)) * 130.f);
    });
    // FrameTimes holds milliseconds, but the library expects seconds.
    state.SetIterationTime(times.median / 1000);
  }
  // With nothing to undo, the frames were timed without painting, so the figure is reported as an
  // error.
  if (!SC::GetC<RevokeManager>()->CanUndo()) state.SkipWithError("the stroke painted nothing");
  state.counters["fills"] = times.median / times.fill;
  state.counters["budget_fills"] = kBudgetInFills;
  state.counters["logic_ms"] = times.logic;
  state.counters["worst_ms"] = times.worst;
}

void Once(benchmark::internal::Benchmark* benchmark) {
  // One iteration is enough because it already spans 120 frames. Manual time makes the library use
  // the median set above, not the duration of the loop.
  benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(MidStrokeFrame, Flat, false)->Apply(Once);
BENCHMARK_CAPTURE(MidStrokeFrame, OnModel, true)->Apply(Once);

}  // namespace
