/*
 * Measures frames in real time: Time runs a step and draws the scene, storing both durations, and
 * Times condenses them. The fill time is measured afresh whenever Times has frames to report.
 */
#include "playtest/FrameTimes.h"

#include <algorithm>
#include <chrono>

#include "engine/device/Device.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/DrawQuads.h"

using namespace engine;

namespace {

// Odd, so the median is a true middle sample.
constexpr int kFillFrames = 21;
constexpr double kShortestFrame = 1000.0 / 60;

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Sorts its own copy, and needs at least one entry. An even count gives the upper of the two
// middle values.
double Median(std::vector<double> times) {
  std::ranges::sort(times);
  return times[times.size() / 2];
}

double TimeFill() {
  const IVec2 size = ScreenSize();
  Pass pass{DrawList({.size = size})};
  const Quad wholeView{{{-1, -1}, {2, 2}}, kWholeUv};
  const TexturePtr texture = Texture::Create(Bitmap(size.x, size.y, {200, 160, 180, 255}));
  DrawQuads(pass.list, {&wholeView, 1}, Color::White(), {texture}, Mat4(1));
  std::vector<double> times;
  for (int i = 0; i < kFillFrames; ++i) {
    times.push_back(Milliseconds([&] { Graphics::Get().DrawFrame({&pass, 1}, Smoothing::Off); }));
  }
  return Median(times);
}

}  // namespace

void FrameTimer::Time(const std::function<void()>& step) {
  logic_.push_back(Milliseconds(step));
  // Builds on the entry just added, so the step must be timed first.
  whole_.push_back(logic_.back() + Milliseconds([] { DrawScreen(Smoothing::Off); }));
}

FrameTimes FrameTimer::Times() const {
  if (whole_.empty()) return {};
  FrameTimes times{Median(whole_), std::ranges::max(whole_), Median(logic_), TimeFill()};
  // A 10 ms frame counts as 16.7 ms, a 20 ms one as 20.
  for (const double frame : whole_) times.total += std::max(frame, kShortestFrame);
  return times;
}
