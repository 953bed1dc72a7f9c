#pragma once

#include "engine/base/Enum.h"

/// The families of selectable items; Buff is the laces. Saved keys and tables use the names.
enum class ItemGroupType { None, Cloth, Color = 10, Image, ReplaceImage, Particle, Buff = 20 };
BOOST_DESCRIBE_ENUM(ItemGroupType, None, Cloth, Color, Image, ReplaceImage, Particle, Buff)
