#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "baker/models/geometry/Math.h"
#include "baker/models/rig/Skeleton.h"

namespace baker {

struct Vertex {
  vec3 position{0};
  vec3 normal{0, 1, 0};
  /// As in glTF and SVG: (0, 0) is the picture's top left corner.
  vec2 uv{0};
  /// Multiplies the material's colour.
  vec3 colour{1};
  Weights weights{};
};

struct Bounds {
  vec3 min{1e9f};
  vec3 max{-1e9f};

  void Add(vec3 p);
  vec3 Centre() const { return (min + max) / 2.f; }
  vec3 Size() const { return max - min; }
};

/// Triangles that run counter-clockwise seen from outside.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  std::size_t TriangleCount() const { return indices.size() / 3; }
  Bounds Extent() const;

  void Append(const Mesh& other);
  /// A mirroring matrix keeps the outside out.
  void Transform(const mat4& matrix);
  /// The twin on the other side of x = 0, moved by that side's bones.
  Mesh Mirrored() const;
  /// Derives normals from the triangles; vertices in one place share theirs.
  void SmoothNormals();
  /// Gives every vertex the weights of its position.
  void Skin(const std::function<Weights(vec3)>& weightsAt);
  /// Multiplies every vertex's colour.
  void Tint(vec3 colour);
  /// Drops the triangles whose corners satisfy `unwanted`, and the vertices that only they used.
  void DropTriangles(
      const std::function<bool(const Vertex&, const Vertex&, const Vertex&)>& unwanted);
  /// Drops unused vertices and orders the rest for the vertex cache.
  void Compact();
};

}  // namespace baker
