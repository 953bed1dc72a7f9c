#pragma once

#include "engine/base/Enum.h"

/// The steps of a level; Buff is the lace step.
enum class StepType { None = -1, Cloth, Paint, Buff, Require = 5 };
BOOST_DESCRIBE_ENUM(StepType, None, Cloth, Paint, Buff, Require)
