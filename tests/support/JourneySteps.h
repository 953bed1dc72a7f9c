#pragma once

#include <functional>
#include <string>

#include "support/Journey.h"

/// Taps the very spot that a tutorial hand points at. False when the hand is not showing.
bool FollowHand(Journey& game, const std::string& hand);

/// Starts the game from `save` with one seed after another, until `lucky` answers true. For a test
/// that needs a certain kind of client, whatever the tables' weights are.
void SeekSeed(Journey& game, const Journey::Json& save, const std::function<bool()>& lucky);
