#pragma once

#include <filesystem>
#include <string_view>

#include "engine/base/Bitmap.h"

// The share sheet. A desktop opens the file with its handler for that kind of file.
namespace engine {

/// Writes `picture` as the PNG file `fileName` in the data folder's "shared", and shares that.
/// A failure is logged.
bool SharePicture(const Bitmap& picture, std::string_view fileName);
/// False when the file does not exist or nothing could open it.
bool ShareFile(const std::filesystem::path& file);

}  // namespace engine
