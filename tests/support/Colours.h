/*
 * Opaque primary colours, white and black, with every channel at either 0 or 255.
 */
#pragma once

#include "engine/base/Bitmap.h"

namespace engine {

inline constexpr Color32 kRed{255, 0, 0, 255};
inline constexpr Color32 kGreen{0, 255, 0, 255};
inline constexpr Color32 kBlue{0, 0, 255, 255};
inline constexpr Color32 kWhite{255, 255, 255, 255};
inline constexpr Color32 kBlack{0, 0, 0, 255};

}  // namespace engine
