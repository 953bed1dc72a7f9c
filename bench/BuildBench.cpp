/*
 * Times the asset bake, a rebuild and a clean build by running the real programs as child
 * processes, where a nonzero exit code throws before the row is added.
 */
#include <future>

#include "Benchmarks.h"
#include "Budgets.h"
#include "Timing.h"
#include "support/ChildProcess.h"
#include "support/Paths.h"

namespace {

/// Runs a program to its end, with the compiler's cache switched off.
void Run(std::vector<std::string> command) {
  // Read before env goes in front, so that the error names the real program.
  const std::string program = command.front();
  command.insert(command.begin(), {"env", "CCACHE_DISABLE=1"});
  ChildProcess child(std::move(command));
  while (child.ReadLine()) continue;
  if (child.Finish() != 0) throw std::runtime_error(program + " failed");
}

}  // namespace

void MeasureBake(Report& report) {
  const TempFolder output;
  const auto bake = [&](const std::string& step) {
    Run({BuildFolder() / ("bake_" + step), SourceFolder() / "content", output.Path()});
  };
  // The sounds bake beside the pictures and models, and the data follows: 20 s beside 10 + 5 s,
  // then 3 s, make 23 s.
  const double seconds = Seconds([&] {
    auto sounds = std::async(std::launch::async, bake, "sounds");
    bake("pictures");
    bake("models");
    sounds.get();
    bake("data");
  });
  report.Add("baking every asset", seconds, budget::kBake);
}

void MeasureRebuild(Report& report) {
  const auto build = [] {
    Run({"cmake", "--build", BuildFolder(), "--target", "fabrimo", "assets"});
  };
  // Untimed, it brings the build up to date, leaving the timed one just the touched file to deal
  // with.
  build();
  last_write_time(SourceFolder() / "src/paint/PaintManager.cpp",
                  std::filesystem::file_time_type::clock::now());
  report.Add("rebuild after one edit", Seconds(build), budget::kRebuild, "the game and its assets");
}

void MeasureCleanBuild(Report& report) {
  const TempFolder folder;
  const auto build = [&](std::vector<std::string> targets) {
    targets.insert(targets.begin(), {"cmake", "--build", folder.Path(), "--target"});
    Run(std::move(targets));
  };
  // Configuring counts towards the game: 180 s here and 70 s for the rest make 250 s.
  const double game = Seconds([&] {
    Run({"cmake", "--preset", "default", "-S", SourceFolder(), "-B", folder.Path()});
    build({"fabrimo", "assets"});
  });
  const double rest = Seconds([&] { build({"all"}); });
  report.Add("clean build and bake", game + rest, budget::kCleanBuild,
             fmt::format("with the tests; the game alone {:.0f} s", game));
}
