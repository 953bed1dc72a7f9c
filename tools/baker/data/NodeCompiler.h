#pragma once

#include "baker/data/YamlToJson.h"

namespace baker {

/// Turns a resolved node into what engine::Template reads: components and children listed apart,
/// and the shorthands of placement spelt out. `belowRectangle` tells what its parent is.
Json CompileNode(const std::string& name, const Json& node, bool belowRectangle);

}  // namespace baker
