#pragma once

#include "engine/base/Enum.h"

/// The lists of a client's lines.
enum class ClientTalkType { None, Require, Take, Skip, Pub = 11, Beach, Business, Home };
BOOST_DESCRIBE_ENUM(ClientTalkType, None, Require, Take, Skip, Pub, Beach, Business, Home)
