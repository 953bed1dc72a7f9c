/*
 * Builds parametric surfaces as meshes, with Grid as the common base. Sweep and Lathe express
 * their tubes as a function of u and v for Grid to sample, and Sphere is a Lathe of a half circle.
 * Closed shapes keep two columns of vertices at the seam so that u can run from 0 to 1, and
 * SmoothNormals hides the join.
 */
#include "baker/models/geometry/Surfaces.h"

#include <algorithm>
#include <cmath>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace baker {

Curve Spline(std::vector<vec3> points, bool closed) {
  return [points = std::move(points), closed](float t) {
    const int count = static_cast<int>(points.size());
    const int spans = closed ? count : count - 1;
    const float place = (closed ? glm::fract(t) : glm::clamp(t, 0.f, 1.f)) * spans;
    // At t = 1 an open curve has `place` equal to `spans`; the limit keeps the last span, with a
    // fraction of 1, and so returns the last point.
    const int k = std::min(static_cast<int>(place), spans - 1);
    const auto point = [&](int i) {
      // A closed curve wraps round: with 4 points and t = .875, `place` is 3.5 and the points used
      // are 2, 3, 0 and 1. An open one repeats its end points.
      return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    return glm::catmullRom(point(k - 1), point(k), point(k + 1), point(k + 2), place - k);
  };
}

Mesh Grid(int columns, int rows, const std::function<vec3(float, float)>& surface) {
  Mesh mesh;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const vec2 uv = vec2(column, row) / vec2(columns, rows);
      mesh.vertices.push_back({.position = surface(uv.x, uv.y), .uv = uv});
    }
  }
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // With 2 columns the first quad has `above` 0 and `below` 3, giving triangles 0, 3, 4 and 0,
      // 4, 1. Both counts must be at least 1, as they divide the UVs.
      const std::uint32_t above = row * (columns + 1) + column;
      const std::uint32_t below = above + columns + 1;
      mesh.indices.insert(mesh.indices.end(),
                          {above, below, below + 1, above, below + 1, above + 1});
    }
  }
  mesh.SmoothNormals();
  return mesh;
}

Mesh Sweep(const Curve& path, int sides, int steps,
           const std::function<Section(float, vec3)>& sectionAt) {
  struct Frame {
    vec3 centre, across, out;
  };
  std::vector<Frame> frames;
  for (int step = 0; step <= steps; ++step) {
    const float t = static_cast<float>(step) / steps;
    const vec3 centre = path(t);
    const Section section = sectionAt(t, centre);
    // This samples slightly beyond both ends, so a path must accept such t; Spline clamps or wraps
    // it.
    const vec3 along = Direction(path(t + .01f) - path(t - .01f));
    // Falls back to the x axis where the path runs straight along `facing` and the cross product
    // vanishes.
    const vec3 across = Direction(glm::cross(section.facing, along), {1, 0, 0});
    frames.push_back(
        {centre, across * section.halfWidth, glm::cross(along, across) * section.halfThickness});
  }
  return Grid(sides, steps, [&](float u, float v) {
    // Rounding recovers the step exactly; truncating could land one short, since v is a quotient
    // of floats.
    const Frame& frame = frames[std::lround(v * steps)];
    return frame.centre - frame.across * std::cos(u * 2 * kPi) + frame.out * std::sin(u * 2 * kPi);
  });
}

Mesh Lathe(std::span<const vec2> profile, int sides) {
  const int rows = static_cast<int>(profile.size()) - 1;
  return Grid(sides, rows, [&](float u, float v) {
    const vec2 point = profile[std::lround(v * rows)];
    return vec3(point.x * std::sin(u * 2 * kPi), point.y, point.x * std::cos(u * 2 * kPi));
  });
}

Mesh Sphere(int sides) {
  // 12 sides give 8 rows. The profile starts at the upper pole because Lathe needs it to run
  // downwards to face out.
  const int rows = std::max(3, sides * 2 / 3);
  std::vector<vec2> profile;
  for (int row = 0; row <= rows; ++row) {
    profile.emplace_back(std::sin(kPi * row / rows), std::cos(kPi * row / rows));
  }
  return Lathe(profile, sides);
}

}  // namespace baker
