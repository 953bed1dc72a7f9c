/*
 * Cuts cloth meshes along the zero line of a field and gives their free edges a turned-in hem. Cut
 * finds new vertices by bisection and shares them between neighbouring triangles, so the cloth
 * stays joined. BoundaryLoops then finds the edges that just one triangle uses, and TurnHems
 * builds on those. Hems come after all cutting, since a hem leaves a new free edge of its own.
 */
#include "baker/models/garments/Cutting.h"

#include <algorithm>
#include <map>
#include <set>

namespace baker::garments {
namespace {

Vertex Crossing(const Vertex& from, const Vertex& to, bool fromInside, const Field& cut) {
  float t = 0.5f;
  // Seven halvings from .25 place the point within about .004 of the edge's length.
  for (float step = 0.25f; step > 0.002f; step /= 2)
    t += (cut(glm::mix(from.position, to.position, t)) < 0) == fromInside ? step : -step;
  return {.position = glm::mix(from.position, to.position, t),
          .normal = Direction(glm::mix(from.normal, to.normal, t)),
          .colour = glm::mix(from.colour, to.colour, t),
          .weights = Blend(from.weights, to.weights, t)};
}

}  // namespace

std::vector<Triangle> Triangles(const Mesh& mesh) {
  std::vector<Triangle> triangles;
  // The number of indices must be a multiple of three, or the iterator steps past the end.
  for (auto corner = mesh.indices.begin(); corner != mesh.indices.end(); corner += 3)
    triangles.push_back({corner[0], corner[1], corner[2]});
  return triangles;
}

Mesh Cut(const Mesh& mesh, const Field& cut, float snap) {
  std::vector<int> sides;
  for (const Vertex& vertex : mesh.vertices) {
    const float value = cut(vertex.position);
    // -1 is kept, 1 is cut away and 0 counts as on the line: with a snap of .0012 a value of .001
    // gives 0.
    sides.push_back((value > snap) - (value < -snap));
  }

  Mesh kept{mesh.vertices, {}};
  std::map<std::pair<unsigned, unsigned>, unsigned> crossings;
  const auto crossing = [&](unsigned a, unsigned b) {
    // Ordering the pair gives both triangles on an edge the same key, and so the same new vertex.
    if (a > b) std::swap(a, b);
    const auto [entry, added] = crossings.try_emplace({a, b}, unsigned(kept.vertices.size()));
    if (added)
      kept.vertices.push_back(Crossing(mesh.vertices[a], mesh.vertices[b], sides[a] < 0, cut));
    return entry->second;
  };
  std::vector<unsigned> polygon;
  for (const auto& triangle : Triangles(mesh)) {
    polygon.clear();
    for (size_t corner = 0; corner < 3; ++corner) {
      const unsigned a = triangle[corner], b = triangle[(corner + 1) % 3];
      if (sides[a] <= 0) polygon.push_back(a);
      // Only strictly opposite sides cross. Sides -1, 1, 1 leave one triangle; -1, -1, 1 leave
      // four points and thus two.
      if (sides[a] * sides[b] < 0) polygon.push_back(crossing(a, b));
    }
    for (size_t i = 2; i < polygon.size(); ++i)
      kept.indices.insert(kept.indices.end(), {polygon[0], polygon[i - 1], polygon[i]});
  }
  kept.Compact();
  return kept;
}

std::vector<std::vector<unsigned>> BoundaryLoops(const Mesh& mesh) {
  std::multiset<std::pair<unsigned, unsigned>> open;
  for (const auto& triangle : Triangles(mesh))
    for (size_t corner = 0; corner < 3; ++corner) {
      const unsigned a = triangle[corner], b = triangle[(corner + 1) % 3];
      // Neighbours with the same winding run along their shared edge in opposite directions, so
      // the two cancel out.
      if (const auto twin = open.find({b, a}); twin != open.end())
        open.erase(twin);
      else
        open.insert({a, b});
    }

  std::vector<std::vector<unsigned>> loops;
  while (!open.empty()) {
    std::vector<unsigned>& loop = loops.emplace_back();
    for (unsigned at = open.begin()->first; loop.empty() || at != loop.front();) {
      // Triangles enter and leave each vertex equally often, so an edge leads on from here until
      // the loop closes.
      const auto edge = open.lower_bound({at, 0});
      loop.push_back(at);
      at = edge->second;
      open.erase(edge);
    }
  }
  return loops;
}

void TurnHems(Mesh& mesh, float depth) {
  for (const std::vector<unsigned>& loop : BoundaryLoops(mesh)) {
    const size_t count = loop.size();
    const auto firstTurned = unsigned(mesh.vertices.size());
    for (size_t i = 0; i < count; ++i) {
      Vertex turned = mesh.vertices[loop[i]];
      turned.position -= turned.normal * depth;
      turned.colour *= 0.8f;
      mesh.vertices.push_back(turned);
    }
    for (unsigned i = 0; i < count; ++i) {
      const auto next = unsigned((i + 1) % count);
      // Front and back panels meet along the side seam, so no flap is made there. Compact removes
      // turned vertices that end up unused.
      if (OnSideSeam(mesh.vertices[loop[i]]) && OnSideSeam(mesh.vertices[loop[next]])) continue;
      // The flap runs along the edge against the loop's direction, which keeps its winding
      // consistent with the cloth.
      mesh.indices.insert(mesh.indices.end(), {loop[next], loop[i], firstTurned + i});
      mesh.indices.insert(mesh.indices.end(), {loop[next], firstTurned + i, firstTurned + next});
    }
  }
  mesh.Compact();
}

}  // namespace baker::garments
