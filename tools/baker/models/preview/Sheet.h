#pragma once

#include <span>

#include "engine/base/Bitmap.h"

namespace baker {

/// Pictures of one size in rows from the top left, on an opaque ground.
engine::Bitmap ContactSheet(std::span<const engine::Bitmap> cells, int columns);

}  // namespace baker
