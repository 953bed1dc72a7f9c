#pragma once

#include "engine/base/Enum.h"

/// The values of a saved design; a name is the first part of the value's key.
enum class ClothDataType {
  None,
  ClothID,
  MaterialID,
  LaceID,
  ClothIcon,
  PlayerSkin,
  Star,
  Heart,
  ClothSceneIcon
};
BOOST_DESCRIBE_ENUM(ClothDataType, None, ClothID, MaterialID, LaceID, ClothIcon, PlayerSkin, Star,
                    Heart, ClothSceneIcon)
