#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/painting/Chart.h"
#include "engine/painting/PaintView.h"
#include "engine/render/Texture.h"

namespace engine {

/// An upright square in a view's plane.
struct Dab {
  Vec2 centre{0};
  /// Half a side, in world units.
  float radius = 0;
};

/// A run of texels under a dab, with what changes evenly along it.
struct DabRun {
  TexelRun texels;
  /// At the first texel: the place in the dab, from (0, 0) at its bottom left to (1, 1), and the
  /// exposure.
  Vec3 start;
  /// From one texel to the next.
  Vec3 step;
};

/// The triangles of a surface that a dab may reach, each with the rows of its texels that lie
/// under it.
struct DabTriangles {
  struct Triangle {
    /// From a texel's (x, y, 1) to its place in the dab, as in `DabRun::start`, and its exposure.
    glm::mat3 map;
    /// Those of the triangle's runs in the texture whose rows the dab reaches, from the lowest up.
    std::span<const TexelRun> runs;
  };

  /// Replaces the contents. `size` is the texture's, in which `chart` lays out the surface's mesh.
  /// Leaves out the triangles that lie wholly further than `reach` from the dab's middle, where
  /// places in the dab run from (0, 0) to (1, 1) as in `DabRun::start`.
  void Find(const Dab& dab, const PaintView::Surface& surface, const Chart& chart, IVec2 size,
            float reach);
  /// How many runs they have, of which some may still lie beside the dab.
  size_t RunCount() const;

  std::vector<Triangle> triangles;
};

/// The texels of one texture that lie under a dab.
struct Footprint {
  /// Replaces the contents with the texels of `under` in the rows from `rows.x` to just before
  /// `rows.y`, run by run in the order of the triangles.
  void Find(const DabTriangles& under,
            IVec2 rows = IVec2(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));

  std::vector<DabRun> runs;
  /// Holds all runs.
  TexelArea area;
};

}  // namespace engine
