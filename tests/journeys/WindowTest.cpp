#include <fmt/core.h>
#include <gmock/gmock.h>

#include <thread>

#include "engine/base/Color.h"
#include "engine/base/Files.h"
#include "support/ChildProcess.h"
#include "support/Journey.h"

namespace {

using engine::Color32;
using engine::IVec2;
using engine::Vec2;

constexpr IVec2 kDisplay{800, 640};

/// A display of its own, without a window manager, whose pixels can be read from a file.
class VirtualDisplay {
 public:
  std::unique_ptr<ChildProcess> Start(std::vector<std::string> command) const {
    command.insert(command.begin(), {"/usr/bin/env", "DISPLAY=:" + number_, "SDL_VIDEODRIVER=x11"});
    return std::make_unique<ChildProcess>(command);
  }

  /// From the top left.
  Color32 PixelAt(IVec2 point) const {
    const std::string dump = engine::ReadFile(folder_ / "Xvfb_screen0").value();
    const char* pixel = &dump[dump.size() - 4 * ((kDisplay.y - point.y) * kDisplay.x - point.x)];
    return {uint8_t(pixel[2]), uint8_t(pixel[1]), uint8_t(pixel[0]), 255};
  }

  /// Fails, with the colour that was there last, when two minutes did not bring that colour to the
  /// point.
  testing::AssertionResult Shows(IVec2 point, Color32 colour) const {
    Color32 seen;
    for (int tries = 0; tries < 1200; ++tries) {
      seen = PixelAt(point);
      const auto difference =
          engine::Color::From(seen).ToVec4() - engine::Color::From(colour).ToVec4();
      if (glm::length(difference) < 0.03f) return testing::AssertionSuccess();
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return testing::AssertionFailure()
           << fmt::format("({}, {}) stayed {} {} {} instead of {} {} {}", point.x, point.y, seen.r,
                          seen.g, seen.b, colour.r, colour.g, colour.b);
  }

 private:
  TempFolder folder_;
  ChildProcess server_{{"/usr/bin/env", "Xvfb", "-displayfd", "1", "-nolock", "-terminate",
                        "-fbdir", folder_.Path(), "-screen", "0",
                        fmt::format("{}x{}x24", kDisplay.x, kDisplay.y)}};
  std::string number_ = server_.ReadLine().value();
};

/// What a program has printed so far, for a failure's message.
std::string Printed(ChildProcess& program) {
  std::string printed = "it printed:\n";
  while (const auto line = program.ReadLine(std::chrono::seconds(1))) printed += *line + "\n";
  return printed;
}

TEST(Window, LetterboxesTakesTheMouseAsAFingerPrintsNothingAndRunsOncePerDataFolder) {
  // The driver says where the start button is, and how that spot looks before and after a tap.
  Journey rehearsal;
  rehearsal.Until("StartGUI");
  rehearsal.Wait(4);
  const Journey::Box button = rehearsal.Node("StartGUI/Btn/StartBtn");
  const IVec2 spot = button.at - Vec2(button.size.x * 0.4f, 0);
  const Color32 before = rehearsal.Shot("start").At(spot.x, spot.y);
  rehearsal.TapAt(spot);
  rehearsal.Wait(2);
  const Color32 after = rehearsal.Shot("modes").At(spot.x, spot.y);
  ASSERT_NE(before, after);

  const VirtualDisplay display;
  const TempFolder data;
  const std::vector<std::string> launch{BuildFolder() / "fabrimo", "--assets", BakedAssets(),
                                        "--data", data.Path()};
  // With whatever sound the machine has, or none.
  const auto game = display.Start(
      {"/bin/sh", "-c",
       fmt::format("exec '{}' --assets '{}' --data '{}' 2>&1", launch[0], launch[2], launch[4])});
  ASSERT_EQ(display
                .Start({"timeout", "120", "xdotool", "search", "--sync", "--onlyvisible", "--name",
                        "Fabrimo", "windowmove", "0", "0", "windowsize", "800", "640"})
                ->Finish(),
            0);
  const IVec2 onDisplay((kDisplay.x - 360 + spot.x) / 2, kDisplay.y - spot.y / 2);
  ASSERT_TRUE(display.Shows(onDisplay, before)) << Printed(*game);
  EXPECT_TRUE(display.Shows({215, 320}, {0, 0, 0, 255}));

  display
      .Start({"xdotool", "mousemove", std::to_string(onDisplay.x), std::to_string(onDisplay.y),
              "click", "1"})
      ->Finish();
  EXPECT_TRUE(display.Shows(onDisplay, after)) << Printed(*game);
  EXPECT_EQ(game->ReadLine(std::chrono::seconds(1)), std::nullopt)
      << "a healthy run prints nothing";
  EXPECT_EQ(display.Start(launch)->Finish(), 1);
}

}  // namespace

namespace {

TEST(Launch, WithoutAUsableGraphicsDeviceSaysSoInOneLineAndFails) {
  const TempFolder data;
  // Mesa finds no driver at all in an empty folder, not even its software renderer.
  ChildProcess game({"/bin/sh", "-c",
                     fmt::format("exec env LIBGL_DRIVERS_PATH='{0}' SDL_VIDEODRIVER=offscreen "
                                 "'{1}' --assets '{2}' --data '{0}' 2>&1",
                                 data.Path().string(), (BuildFolder() / "fabrimo").string(),
                                 BakedAssets().string())});
  std::vector<std::string> ours;
  while (const auto line = game.ReadLine(std::chrono::seconds(60))) {
    if (line->starts_with("fabrimo:")) ours.push_back(*line);
  }
  EXPECT_EQ(game.Finish(), 1);
  ASSERT_EQ(ours.size(), 1u);
  EXPECT_THAT(ours[0], testing::HasSubstr("no usable OpenGL ES 3.0"));
}

}  // namespace
