/*
 * Starts the application and the game and runs them to the end; a LaunchError becomes a message on
 * the error stream and exit code 1.
 */
#include <iostream>

#include "app/Game.h"
#include "engine/Application.h"

int main(int argc, char** argv) {
  try {
    engine::LaunchOptions options;
    if (!engine::ReadCommandLine(argc, argv, "A game of garment design", options)) return 0;
    engine::Application application(Game::kName, options);
    // Opens its scene in the application above, which therefore has to exist first.
    const Game game(options);
    application.Run();
    return 0;
  } catch (const engine::LaunchError& error) {
    std::cerr << "fabrimo: " << error.what() << '\n';
    return 1;
  }
}
