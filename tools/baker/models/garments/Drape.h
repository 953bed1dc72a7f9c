#pragma once

#include "baker/models/garments/Cutting.h"
#include "baker/models/garments/PieceRecipe.h"

namespace baker::garments {

/// A closed tube of cloth from the recipe's top to its hem. It takes the recipe's flare wherever
/// that clears the hips and legs, and is stretched around them elsewhere.
Mesh ShapeDrape(const DrapeRecipe& recipe);

}  // namespace baker::garments
