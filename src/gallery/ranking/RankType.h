#pragma once

#include "engine/base/Enum.h"

/// The tabs of the ranking screen.
enum class RankType { None, WroldRank, PlayerRank };
BOOST_DESCRIBE_ENUM(RankType, None, WroldRank, PlayerRank)
