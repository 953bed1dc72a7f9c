#pragma once

#include <array>

#include "baker/models/geometry/Field.h"
#include "baker/models/geometry/Mesh.h"

namespace baker::garments {

/// Front and back panels meet in the plane at this depth, give or take the snap.
inline constexpr float kSideSeamZ = -0.006f;
inline constexpr float kSeamSnap = 0.0012f;

inline bool OnSideSeam(const Vertex& vertex) {
  return std::abs(vertex.position.z - kSideSeamZ) <= kSeamSnap;
}

using Triangle = std::array<unsigned, 3>;

std::vector<Triangle> Triangles(const Mesh& mesh);

/// Keeps the cloth where `cut` is negative, ending it exactly on the zero line. A vertex whose
/// value is within `snap` of zero counts as on that line, which avoids slivers. Cutting with the
/// negated field gives the other side, with an identical edge.
Mesh Cut(const Mesh& mesh, const Field& cut, float snap = 0);

/// The closed edges of the cloth as vertex indices, with the cloth on their left.
std::vector<std::vector<unsigned>> BoundaryLoops(const Mesh& mesh);

/// Turns every free edge in towards the body, so that the cloth has a visible thickness.
void TurnHems(Mesh& mesh, float depth);

}  // namespace baker::garments
