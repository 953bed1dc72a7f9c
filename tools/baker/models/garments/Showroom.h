#pragma once

#include "baker/models/figure/Figure.h"
#include "baker/models/garments/Wardrobe.h"

namespace baker::garments {

/// The pieces without a body, in their sample colours and outlined, on a transparent square.
engine::Bitmap DrawIcon(const Wardrobe& wardrobe, const std::vector<std::string>& pieces, int size);

/// The contact sheets by name: every pattern, and every design from front and back in each pose.
/// They wear dots, which show where a stamp would lose its shape.
std::map<std::string, engine::Bitmap> DrawSheets(const Wardrobe& wardrobe, const Figure& figure);

}  // namespace baker::garments
