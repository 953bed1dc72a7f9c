#pragma once

#include "baker/models/geometry/Field.h"
#include "baker/models/geometry/Mesh.h"

namespace baker {

/// The surface of the field within the bounds, by surface nets on cells of the given size.
/// Only positions are set; it is open where the solid leaves the bounds.
Mesh SurfaceOf(const Field& field, const Bounds& bounds, float cell);

/// Collapses edges down to about that many triangles, keeping a subset of the vertices.
/// `judgedAs` gives the shape that must be preserved in place of the mesh's own: enlarge or
/// wrinkle a region there to keep more of its triangles.
void Simplify(Mesh& mesh, std::size_t triangles, const std::function<vec3(vec3)>& judgedAs = {});

/// The simplified surface with the field's own smooth normals.
Mesh MeshField(const Field& field, const Bounds& bounds, float cell, std::size_t triangles,
               const std::function<vec3(vec3)>& judgedAs = {});

}  // namespace baker
