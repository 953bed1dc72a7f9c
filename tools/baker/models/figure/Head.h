#pragma once

#include "baker/models/geometry/Mesh.h"

namespace baker {

/// What sets one head apart from another; the skull is the same for all, so that hair fits.
struct HeadShape {
  vec3 cheeks{.070f, .062f, .068f};
  vec3 chin{.023f, .018f, .022f};
  float noseTip = .007f;

  float Distance(vec3 p) const;
};

/// Its UVs are a front view, 0.2 m square, from height 1.68 downwards.
Mesh BuildHead(const HeadShape& shape);

/// The decals that move: open eyes, brows and, hidden in the head, an open smile. They have the
/// head's UVs, but for the brows, which are drawn 30 mm higher to keep them clear of the lashes.
Mesh BuildFaceDecals(const HeadShape& shape);

}  // namespace baker
