#pragma once

#include "engine/base/Enum.h"

/// The timer channels. NoStop keeps the game clock; Battle is emptied when a game ends.
enum class TimerType { Normal, NoStop, Battle };
BOOST_DESCRIBE_ENUM(TimerType, Normal, NoStop, Battle)
