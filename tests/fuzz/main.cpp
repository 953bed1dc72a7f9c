/*
 * Reads the target's name and the options, then runs that target as a campaign in a temporary data
 * folder. The exit code is 0 when the campaign succeeds or the command line asks for no run, 1
 * when the campaign fails and 2 on a launch error.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/device/LaunchError.h"
#include "fuzz/Campaign.h"
#include "fuzz/Targets.h"
#include "support/Paths.h"

int main(int argc, char** argv) try {
  const std::map<std::string, void (*)(Campaign&)> targets{{"play", FuzzPlay},
                                                           {"save-values", FuzzSaveValues},
                                                           {"save-file", FuzzSaveFile},
                                                           {"table-text", FuzzTableText},
                                                           {"serializer", FuzzSerializer}};
  // Declared before the options and the campaign, so that the folder outlives both.
  const TempFolder scratch;
  Campaign::Options options;
  options.launch.dataFolder = scratch.Path();
  options.launch.assetFolder = BakedAssets();
  std::string target;
  const auto declare = [&](CLI::App& app) {
    app.add_option("target", target)->required()->check(CLI::IsMember(&targets));
    app.add_option("--seed", options.seed, "Fixes the whole series");
    app.add_option("--runs", options.runs, "How many inputs or actions to try");
    app.add_option("--seconds", options.seconds, "Stops after this long at the latest");
    app.add_option("--shot", options.shot, "Keeps the last screen of a play as this PNG file");
  };
  if (!engine::ReadCommandLine(argc, argv, "Tries to break the game", options.launch, declare)) {
    return 0;
  }
  // The targets that feed in nonsense would print a complaint in nearly every run.
  if (target != "play") setenv("SPDLOG_LEVEL", "off", /*overwrite=*/false);
  // `at` finds its key, because the command line accepts nothing but the names in this same map.
  return Campaign(options).Run(targets.at(target)) ? 0 : 1;
} catch (const engine::LaunchError& error) {
  std::cerr << "fuzz: " << error.what() << '\n';
  return 2;
}
