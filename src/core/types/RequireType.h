#pragma once

#include "engine/base/Enum.h"

/// The kinds of client.
enum class RequireType { None, Fixed, Vip, Random, Nothing };
BOOST_DESCRIBE_ENUM(RequireType, None, Fixed, Vip, Random, Nothing)
