#pragma once

#include "baker/models/garments/Cutting.h"
#include "baker/models/garments/PieceRecipe.h"

namespace baker::garments {

/// Width and height of a panel's pictures, in texels.
inline constexpr int kPatternSize = 512;

/// One side of a piece: what one renderer draws and one page of the paint step shows.
struct Panel {
  /// One mesh per part of the recipe, with `uv` in texels.
  std::vector<Mesh> parts;
};

/// A recipe made up into cloth.
struct Piece {
  std::array<Panel, kSideCount> panels;
  /// The same on both panels, so that a brush is as large on the back as on the front.
  float texelsPerMetre = 0;
};

/// Shapes and cuts the parts, splits them at the side seams and lays out both patterns.
/// Throws when a part has no cloth on one side.
Piece SewPiece(const PieceRecipe& recipe);

}  // namespace baker::garments
