#pragma once

#include "baker/models/garments/Cutting.h"
#include "baker/models/garments/PieceRecipe.h"

namespace baker::garments {

/// The cloth around the body, cut to `outline` (negative where cloth is kept) and to the length of
/// the sleeves. All of the outline lies between the heights `bottom` and `top`.
Mesh ShapeShell(const ShellRecipe& recipe, const Field& outline, float bottom, float top);

}  // namespace baker::garments
