#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/base/Bitmap.h"

namespace engine::gallery {

/// For a picture of `size` pixels, the least size that it must keep on each side, or nothing when
/// it is too large to read at all.
using LeastSize = std::function<std::optional<IVec2>(IVec2 size)>;

/// A JPEG in any colour space: grey, YCbCr, RGB, and CMYK or YCCK as Adobe writes them, baseline or
/// progressive. It comes as the smallest of the decoder's own reductions that keeps `least` of its
/// size, with the first row at the bottom.
///
/// Nothing, at once, when the file is damaged beyond what the decoder mends without loss (stray
/// bytes between its parts are mended; lost data, such as a wrong restart marker or an end that
/// comes early, is not), or when the work it asks is out of proportion: more scans than any
/// encoder writes, or more memory for a progressive file's coefficients than a large photo takes.
std::optional<Bitmap> ReadJpeg(const std::filesystem::path& file, const LeastSize& least);

}  // namespace engine::gallery
