#pragma once

#include "baker/common/Yaml.h"
#include "baker/models/geometry/Mesh.h"

namespace baker {

/// A cap and the locks of one style of content/models/figure/hair.yaml, which explains its keys.
/// On each lock u runs round it and v from root to tip.
Mesh BuildHair(const Yaml& style);

}  // namespace baker
