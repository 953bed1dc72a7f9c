#pragma once

#include "baker/common/Yaml.h"
#include "baker/models/geometry/Mesh.h"

namespace baker {

/// A small object put together from shapes, as docs/content.md describes. Its colours are those
/// of its vertices.
struct Ornament {
  /// What a tint changes.
  Mesh tinted;
  /// Metal and stones, which keep their colour.
  Mesh trim;
};

/// Builds the `shapes` of `item`, which also gives their `colour`. A shape may `use` a member of
/// `motifs`. A `detail` above 1 is for close-up pictures.
Ornament BuildShapes(const Yaml& item, const Yaml& motifs, int detail = 1);

/// The same for something worn: skinned to what the item `follows`.
Ornament BuildOrnament(const Yaml& item, const Yaml& motifs, int detail = 1);

}  // namespace baker
