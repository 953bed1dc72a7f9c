#pragma once

#include <span>

#include "baker/common/Bake.h"
#include "baker/models/Model.h"

namespace baker {

/// In pixels.
inline constexpr int kIconSize = 256;

/// The parts in the bind pose, filling an item's icon and outlined in ink.
engine::Bitmap RenderIcon(std::span<const Part> parts, float yaw, float pitch,
                          int size = kIconSize);

/// Writes a picture that has two pixels to a canvas unit, as icons do. Answers with `file`.
Path WriteIcon(const Path& file, const engine::Bitmap& icon);

}  // namespace baker
