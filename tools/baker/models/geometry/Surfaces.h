#pragma once

#include <functional>
#include <span>

#include "baker/models/geometry/Mesh.h"

namespace baker {

/// A point for every t from 0 to 1.
using Curve = std::function<vec3(float)>;

/// The Catmull-Rom curve through the points, which it passes at even steps of t.
Curve Spline(std::vector<vec3> points, bool closed = false);

/// A sheet of quads over u and v from 0 to 1, which are also its UVs. Its outside is the side
/// from which u runs to the right and v downwards, as in a picture.
Mesh Grid(int columns, int rows, const std::function<vec3(float u, float v)>& surface);

/// The elliptical section of a sweep at one place.
struct Section {
  float halfWidth = 0;
  float halfThickness = 0;
  /// Roughly where the broad side looks.
  vec3 facing{0, 0, 1};
};

/// An open tube along the curve; u runs round it and v along it.
Mesh Sweep(const Curve& path, int sides, int steps,
           const std::function<Section(float t, vec3 centre)>& sectionAt);

/// The profile of (radius, height) points turned about the y axis. A profile that runs down the
/// outer side of a solid makes its outside.
Mesh Lathe(std::span<const vec2> profile, int sides);

/// The ball of radius one.
Mesh Sphere(int sides);

}  // namespace baker
