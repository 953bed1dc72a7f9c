/*
 * Runs the game under the playtest driver, keeping it alive until that returns.
 */
#include "app/Game.h"
#include "playtest/Playtest.h"

int main(int argc, char** argv) {
  std::optional<Game> game;
  return RunPlaytest(argc, argv,
                     [&](const engine::LaunchOptions& options) { game.emplace(options); });
}
