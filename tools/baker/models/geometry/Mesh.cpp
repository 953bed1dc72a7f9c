/*
 * Holds the operations on indexed triangle meshes: joining, moving, mirroring, shading and
 * pruning. They edit the vertex and index arrays in place, apart from Extent and Mirrored, which
 * leave the mesh alone. Each relies on indices coming in threes, in an order that tells the
 * outside from the inside.
 */
#include "baker/models/geometry/Mesh.h"

#include <meshoptimizer.h>

#include <map>
#include <tuple>

namespace baker {

void Bounds::Add(vec3 p) {
  min = glm::min(min, p);
  max = glm::max(max, p);
}

Bounds Mesh::Extent() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
  return bounds;
}

void Mesh::Append(const Mesh& other) {
  // Must be read before the insertion: with 10 vertices already here, the other mesh's index 2
  // becomes 12.
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const std::uint32_t index : other.indices) indices.push_back(first + index);
}

void Mesh::Transform(const mat4& matrix) {
  // The inverse transpose keeps normals at right angles to the surface under uneven scaling, where
  // the matrix itself would tilt them.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
  for (Vertex& vertex : vertices) {
    vertex.position = matrix * vec4(vertex.position, 1);
    vertex.normal = Direction(normalMatrix * vertex.normal);
  }
  // A mirroring matrix has a negative determinant, and so has its inverse transpose. Swapping two
  // corners of each triangle then restores the winding.
  if (glm::determinant(normalMatrix) > 0) return;
  for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

Mesh Mesh::Mirrored() const {
  Mesh twin = *this;
  mat4 mirror(1);
  mirror[0][0] = -1;
  twin.Transform(mirror);
  for (Vertex& vertex : twin.vertices) vertex.weights = Twin(vertex.weights);
  return twin;
}

void Mesh::SmoothNormals() {
  std::map<std::tuple<int, int, int>, vec3> sums;
  std::vector<vec3*> sumOf;
  for (const Vertex& vertex : vertices) {
    // Positions are matched on a grid of .02 mm: x = .1 and x = .100004 both round to 5000.
    // Vertices split for their UVs thus still shade as one.
    const glm::ivec3 cell(glm::round(vertex.position * 5e4f));
    // Pointers into the map stay valid because its nodes do not move as it grows.
    sumOf.push_back(&sums.try_emplace({cell.x, cell.y, cell.z}, 0.f).first->second);
  }
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const auto corner = [&](int k) { return vertices[indices[i + k]].position; };
    // Left at its full length, twice the triangle's area, so larger triangles weigh more in the
    // sum.
    const vec3 area = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    for (int k = 0; k < 3; ++k) *sumOf[indices[i + k]] += area;
  }
  for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i].normal = Direction(*sumOf[i]);
}

void Mesh::Skin(const std::function<Weights(vec3)>& weightsAt) {
  for (Vertex& vertex : vertices) vertex.weights = weightsAt(vertex.position);
}

void Mesh::Tint(vec3 colour) {
  for (Vertex& vertex : vertices) vertex.colour *= colour;
}

void Mesh::DropTriangles(
    const std::function<bool(const Vertex&, const Vertex&, const Vertex&)>& unwanted) {
  std::vector<std::uint32_t> kept;
  for (auto corner = indices.begin(); corner != indices.end(); corner += 3) {
    if (unwanted(vertices[corner[0]], vertices[corner[1]], vertices[corner[2]])) continue;
    kept.insert(kept.end(), corner, corner + 3);
  }
  indices = std::move(kept);
  Compact();
}

void Mesh::Compact() {
  // Triangles are ordered first because the next call numbers vertices by first use in the index
  // list. It returns how many are used, and the resize cuts off the rest.
  meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), vertices.size());
  vertices.resize(meshopt_optimizeVertexFetch(vertices.data(), indices.data(), indices.size(),
                                              vertices.data(), vertices.size(), sizeof(Vertex)));
}

}  // namespace baker
