#pragma once

#include <string>

#include "engine/animation/Clip.h"

namespace engine {

/// The clips of the named model, each track bound to the first node of its name below `root`; a
/// track without one is left out. Throws FieldError when there is no such model.
ClipSet BindModelClips(const std::string& model, Node& root);

}  // namespace engine
