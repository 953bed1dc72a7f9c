#pragma once

#include "baker/models/garments/Cutting.h"

namespace baker::garments {

/// Sets each vertex's `uv` to its place on the cloth laid flat with its outside up: upright,
/// at life size, and keeping angles before areas so that a round stamp stays round on the body.
/// The `uv` that it starts with is a guide: a pull of `guideStrength` towards it keeps the pattern
/// upright and its limbs and loose parts apart.
void Flatten(Mesh& panel, double guideStrength);

}  // namespace baker::garments
