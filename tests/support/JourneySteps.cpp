/*
 * Combines `Journey` commands into two longer steps: following a tutorial hand, and trying one
 * seed after another.
 */
#include "support/JourneySteps.h"

#include <stdexcept>

bool FollowHand(Journey& game, const std::string& hand) {
  // `Node` throws for a hand that does not exist, so this is asked first.
  if (!game.Active(hand)) return false;
  game.TapAt(game.Node(hand).at);
  game.Wait(1.5f);
  return true;
}

void SeekSeed(Journey& game, const Journey::Json& save, const std::function<bool()>& lucky) {
  constexpr int kSeeds = 40;
  for (game.options.seed = 1; game.options.seed <= kSeeds; ++game.options.seed) {
    // Quits the last game; the first command in `lucky` then starts one with the new seed, which
    // stays running on success.
    game.PrepareSave(save);
    if (lucky()) return;
  }
  throw std::runtime_error("no seed brought the client that the test needs");
}
