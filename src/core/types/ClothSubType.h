#pragma once

#include <array>

#include "engine/base/Enum.h"

/// The kinds of garment piece. The values are bit indices in the masks of the wearing rules.
enum class ClothSubType { None, Bra, BraB, Briefs = 10, Pants, Skirt = 15, Jumpsuits = 20, Gilet };
BOOST_DESCRIBE_ENUM(ClothSubType, None, Bra, BraB, Briefs, Pants, Skirt, Jumpsuits, Gilet)

/// Every kind but None, by rising value.
inline constexpr std::array kClothSubTypes{
    ClothSubType::Bra,   ClothSubType::BraB,      ClothSubType::Briefs, ClothSubType::Pants,
    ClothSubType::Skirt, ClothSubType::Jumpsuits, ClothSubType::Gilet};
