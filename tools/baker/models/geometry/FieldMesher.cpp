/*
 * Turns a distance field into a triangle mesh. A Lattice samples the field, densely only near the
 * surface; SurfaceOf then puts one vertex in each crossed cell and joins the four cells round each
 * crossed lattice edge with a quad. Simplify thins the triangles, and MeshField takes normals from
 * the field afterwards. A negative sample counts as inside throughout.
 */
#include "baker/models/geometry/FieldMesher.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <unordered_map>

namespace baker {
namespace {

using glm::ivec3;

constexpr int kBlock = 4;

ivec3 Corner(int bits) { return {bits & 1, bits >> 1 & 1, bits >> 2}; }

template <class Visit>
void ForEachPoint(ivec3 from, ivec3 to, int step, Visit visit) {
  for (int z = from.z; z < to.z; z += step) {
    for (int y = from.y; y < to.y; y += step) {
      for (int x = from.x; x < to.x; x += step) visit(ivec3(x, y, z));
    }
  }
}

/// The field on a lattice. Blocks that the surface cannot cross hold one value throughout.
class Lattice {
 public:
  // Rounds the points up to whole blocks: an extent of 10 cells gives (10 / 4 + 1) * 4 = 12 points
  // a side.
  Lattice(const Field& field, const Bounds& bounds, float cell)
      : size_((ivec3(bounds.Size() / cell) / kBlock + 1) * kBlock),
        values_(static_cast<std::size_t>(size_.x) * size_.y * size_.z) {
    ForEachPoint(ivec3(0), size_, kBlock, [&](ivec3 block) {
      const float coarse = field(bounds.min + (vec3(block) + (kBlock - 1) / 2.f) * cell);
      // A cell that starts in this block ends at most 2.5 cells per axis from the block's centre,
      // 4.33 in a straight line. A coarse value of 5 cells or more thus rules out a crossing,
      // provided the field changes no faster than distance does.
      const bool near = std::abs(coarse) < (kBlock + 1) * cell;
      ForEachPoint(block, block + kBlock, 1, [&](ivec3 point) {
        values_[Index(point)] = near ? field(bounds.min + vec3(point) * cell) : coarse;
        // Cells on the upper faces are left out because Crossing reads all eight corners.
        if (near && glm::all(glm::lessThan(point + 1, size_))) nearCells_.push_back(point);
      });
    });
  }

  std::size_t Index(ivec3 p) const {
    return (static_cast<std::size_t>(p.z) * size_.y + p.y) * size_.x + p.x;
  }
  bool Inside(ivec3 point) const { return values_[Index(point)] < 0; }
  const std::vector<ivec3>& NearCells() const { return nearCells_; }

  /// The mean of the places where the surface crosses the cell's edges, in cells.
  std::optional<vec3> Crossing(ivec3 cell) const {
    std::array<float, 8> values;
    int inside = 0;
    for (int i = 0; i < 8; ++i) {
      values[i] = values_[Index(cell + Corner(i))];
      inside += values[i] < 0;
    }
    // Mixed signs guarantee at least one crossed edge, so `sum.w` is not zero below.
    if (inside == 0 || inside == 8) return std::nullopt;
    vec4 sum(0);
    for (int from = 0; from < 8; ++from) {
      for (const int axis : {1, 2, 4}) {
        // Where `from` already has the axis bit, `to` equals `from` and the sign test skips it, so
        // each edge counts once.
        const int to = from | axis;
        if ((values[from] < 0) == (values[to] < 0)) continue;
        // Values of -1 and 3 give -1 / -4 = .25, a quarter of the way along the edge.
        const float share = values[from] / (values[from] - values[to]);
        sum += vec4(glm::mix(vec3(Corner(from)), vec3(Corner(to)), share), 1);
      }
    }
    return vec3(cell) + vec3(sum) / sum.w;
  }

 private:
  ivec3 size_;
  std::vector<float> values_;
  std::vector<ivec3> nearCells_;
};

}  // namespace

Mesh SurfaceOf(const Field& field, const Bounds& bounds, float cell) {
  const Lattice lattice(field, bounds, cell);
  Mesh mesh;
  std::vector<ivec3> crossed;
  std::unordered_map<std::size_t, std::uint32_t> vertexOf;
  for (const ivec3 place : lattice.NearCells()) {
    if (const auto crossing = lattice.Crossing(place)) {
      vertexOf[lattice.Index(place)] = static_cast<std::uint32_t>(crossed.size());
      crossed.push_back(place);
      mesh.vertices.push_back({.position = bounds.min + *crossing * cell});
    }
  }
  for (const ivec3 place : crossed) {
    for (int axis = 0; axis < 3; ++axis) {
      if (lattice.Inside(place) == lattice.Inside(place + Corner(1 << axis))) continue;
      ivec3 u = Corner(1 << (axis + 1) % 3);
      ivec3 v = Corner(1 << (axis + 2) % 3);
      // As written, the quad runs counter-clockwise seen from the positive end of the axis. That
      // is the outside only when `place` is inside, so the other case reverses it.
      if (!lattice.Inside(place)) std::swap(u, v);
      const std::array quad{
          vertexOf.find(lattice.Index(place)), vertexOf.find(lattice.Index(place - u)),
          vertexOf.find(lattice.Index(place - u - v)), vertexOf.find(lattice.Index(place - v))};
      // A neighbour at coordinate -1 gets an index that wraps to the last layer or out of range,
      // where no cell is ever kept. The lookup fails and the mesh stays open there.
      if (std::ranges::count(quad, vertexOf.end()) > 0) continue;
      for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(quad[corner]->second);
    }
  }
  return mesh;
}

void Simplify(Mesh& mesh, std::size_t triangles, const std::function<vec3(vec3)>& judgedAs) {
  if (mesh.TriangleCount() <= triangles) return;
  std::vector<vec3> shape;
  shape.reserve(mesh.vertices.size());
  for (const Vertex& vertex : mesh.vertices) {
    shape.push_back(judgedAs ? judgedAs(vertex.position) : vertex.position);
  }
  constexpr float kLargestError = .02f;
  // Only indices change, so vertices keep their real positions even when `judgedAs` distorts the
  // shape. The error limit is relative to the shape's extent and can stop the collapse above the
  // wanted count.
  mesh.indices.resize(meshopt_simplify(mesh.indices.data(), mesh.indices.data(),
                                       mesh.indices.size(), &shape.front().x, shape.size(),
                                       sizeof(vec3), triangles * 3, kLargestError, 0, nullptr));
  mesh.Compact();
}

Mesh MeshField(const Field& field, const Bounds& bounds, float cell, std::size_t triangles,
               const std::function<vec3(vec3)>& judgedAs) {
  Mesh mesh = SurfaceOf(field, bounds, cell);
  Simplify(mesh, triangles, judgedAs);
  for (Vertex& vertex : mesh.vertices) vertex.normal = Gradient(field, vertex.position, cell);
  return mesh;
}

}  // namespace baker
