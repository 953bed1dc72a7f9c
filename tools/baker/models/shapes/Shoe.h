#pragma once

#include "baker/models/geometry/Mesh.h"

namespace baker {

struct ShoeShape {
  /// The height of a boot's top; zero for a pump, which leaves the instep bare.
  float shaft = 0;
  /// The heel's radius on the ground.
  float heel = .005f;
  /// Fills the arch between heel and toes.
  bool wedge = false;
};

/// The left shoe, in place on the foot. Its sole and heel are shaded darker.
Mesh BuildShoe(const ShoeShape& shape);

}  // namespace baker
