#pragma once

#include "engine/base/Enum.h"

/// What a wardrobe holds.
enum class ClosetType { None, Cloth, Lace };
BOOST_DESCRIBE_ENUM(ClosetType, None, Cloth, Lace)

/// The family of a garment wardrobe's row: tops, short bottoms, long bottoms and one-pieces. A
/// member's name is also that of its collider on a hanger.
enum class ClothPartType { None, DSY, DXY, CXY, LTY };
BOOST_DESCRIBE_ENUM(ClothPartType, None, DSY, DXY, CXY, LTY)
