#pragma once

#include "baker/common/Bake.h"
#include "baker/models/Model.h"

namespace baker {

/// Writes a binary glTF file in the game's units, two folders below the assets (its pictures are
/// referred to from there). Materials of one name are one material. Answers with `file`.
Path WriteGlb(const Path& file, const Model& model);

}  // namespace baker
