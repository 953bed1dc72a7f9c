#pragma once

#include <span>

#include "engine/base/Color.h"

namespace engine {

/// Moves each of `texels` towards its `paint` times its `fabric`, by the product of those two's
/// alphas; the texel keeps its own alpha. The spans are equally long. True when any texel changed.
bool Dye(std::span<Color32> texels, std::span<const Color32> paint,
         std::span<const Color32> fabric);

}  // namespace engine
