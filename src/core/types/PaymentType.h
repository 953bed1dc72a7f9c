#pragma once

#include "engine/base/Enum.h"

/// How a locked item is paid for.
enum class PaymentType { None, Free, AD, Gold, Day, Level };
BOOST_DESCRIBE_ENUM(PaymentType, None, Free, AD, Gold, Day, Level)
