#pragma once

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

/// The texels of one texture that lie under a dab.
struct Footprint {
  /// Replaces the contents. `size` is the texture's, in which `chart` lays out the surface's mesh.
  /// Leaves out the texels of triangles that lie wholly further than `reach` from the dab's middle,
  /// where places in the dab run from (0, 0) to (1, 1) as in `DabRun::start`.
  void Find(const Dab& dab, const PaintView::Surface& surface, const Chart& chart, IVec2 size,
            float reach);

  std::vector<DabRun> runs;
  /// Holds all runs.
  TexelArea area;
};

}  // namespace engine
