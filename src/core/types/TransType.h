#pragma once

#include "engine/base/Enum.h"

/// The parts of a placement.
enum class TransType { Position, Rotation, Scale };
BOOST_DESCRIBE_ENUM(TransType, Position, Rotation, Scale)
