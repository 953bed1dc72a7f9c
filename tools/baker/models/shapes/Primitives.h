#pragma once

#include "baker/common/Yaml.h"
#include "baker/models/geometry/Surfaces.h"

namespace baker {

/// Shapes are written in millimetres.
inline constexpr float kMillimetre = .001f;

/// The mesh of the shape's `ball`, `box`, `lathe`, `cushion`, `tube` or `shoe`; empty when it has
/// none. `detail` multiplies its sides and steps.
Mesh BuildPrimitive(const Yaml& shape, int detail);

/// A path: a list of points, `{loop: points}`, `{ring: [radiusX, radiusZ]}` or `{round: ...}`,
/// which goes round the body. Rings and rounds start at the front.
Curve ReadPath(const Yaml& path);

}  // namespace baker
