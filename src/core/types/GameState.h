#pragma once

#include "engine/base/Enum.h"

/// What the running game is doing.
enum class GameState { GAME, PAUSE, OVER, LOSE };
BOOST_DESCRIBE_ENUM(GameState, GAME, PAUSE, OVER, LOSE)
