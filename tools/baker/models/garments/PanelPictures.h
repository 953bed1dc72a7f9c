#pragma once

#include "baker/models/garments/Piece.h"
#include "engine/base/Bitmap.h"

namespace baker::garments {

/// Both reach a few texels beyond the cloth, so that filtering shows no line along its seams, and
/// are transparent further out.
struct PanelPictures {
  /// Near-white cloth with its shading and needlework.
  engine::Bitmap fabric;
  /// White where paint may go; transparent black on bindings, ribbons and buttons.
  engine::Bitmap mask;
};

PanelPictures DrawPanel(const PieceRecipe& recipe, const Piece& piece, size_t side);

}  // namespace baker::garments
