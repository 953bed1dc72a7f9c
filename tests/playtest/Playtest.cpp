/*
 * Runs the game in a hidden window under the Driver's commands, taken from a script or standard
 * input. Launch options are read and applied first, then the application, graphics and driver are
 * made, and last `open` fills the scene. Launch errors from any of these stages end in exit code
 * 2.
 */
#include "playtest/Playtest.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "engine/Application.h"
#include "engine/base/Calendar.h"
#include "engine/base/Random.h"
#include "engine/device/Window.h"
#include "playtest/Driver.h"
#include "support/Paths.h"

namespace {

constexpr int kCommandFailed = 1;
constexpr int kCannotStart = 2;

struct DriverOptions {
  void Declare(CLI::App& app) {
    app.add_option("--seed", seed, "Fixes the game's chance")->type_name("N");
    app.add_option("--date", date, "Fixes the date")->type_name("YYYY-MM-DD");
    app.add_option("script", script, "The commands; standard input when left out")
        ->check(CLI::ExistingFile);
  }

  void Apply() const {
    // Without a seed or a date, the engine's own stay in force.
    if (seed) engine::Random::Seed(*seed);
    if (!date) return;
    const auto day = engine::Calendar::ParseDate(*date);
    if (!day) throw engine::LaunchError("--date: expected YYYY-MM-DD, not " + *date);
    engine::Calendar::SetDate(day);
  }

  std::optional<uint32_t> seed;
  std::optional<std::string> date;
  std::string script;
};

}  // namespace

int RunPlaytest(int argc, const char* const* argv,
                const std::function<void(const engine::LaunchOptions&)>& open) try {
  engine::LaunchOptions launch{.unattended = true};
  DriverOptions options;
  if (!engine::ReadCommandLine(argc, argv, "Plays off screen, one command a line", launch,
                               [&](CLI::App& app) { options.Declare(app); })) {
    return 0;
  }
  options.Apply();
  // With no script named, the stream stays closed and the commands come from standard input.
  std::ifstream script(options.script);
  if (!options.script.empty() && !script)
    throw engine::LaunchError("cannot read " + options.script);

  // The player's own data is never touched unasked.
  std::optional<TempFolder> scratch;
  // `scratch` is declared before the application and so is destroyed after it, which keeps the
  // folder there for as long as the game runs.
  if (launch.dataFolder.empty()) launch.dataFolder = scratch.emplace().Path();
  engine::Application application("Playtest", launch);
  engine::Graphics::Open(engine::Window::OpenHidden());
  Driver driver(application);
  open(launch);

  const bool allOk = driver.Serve(script.is_open() ? script : std::cin, std::cout);
  // Failed commands count for a script alone; on standard input the answers tell of them and the
  // exit code stays 0.
  return allOk || !script.is_open() ? 0 : kCommandFailed;
} catch (const engine::LaunchError& error) {
  std::cerr << "playtest: " << error.what() << '\n';
  return kCannotStart;
}
