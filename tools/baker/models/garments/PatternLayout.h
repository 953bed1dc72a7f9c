#pragma once

#include "baker/models/garments/Piece.h"

namespace baker::garments {

/// Stacks the flattened parts of each panel from the top down, without touching, and scales both
/// panels alike to fill their pictures. Sets `texelsPerMetre` and turns `uv` into texels.
void LayOutPatterns(Piece& piece);

}  // namespace baker::garments
