#pragma once

#include <filesystem>
#include <vector>

#include "engine/base/Bitmap.h"
#include "engine/base/Json.h"

/// Saved values that list three-star designs of garment "1", with the indexes 1, 2 and so on and
/// these hearts. Their photos are "ClothIcon_1_INDEX.png".
engine::Json SaveWithDesigns(const std::vector<int>& hearts);

/// Both throw when they fail.
void WritePicture(const std::filesystem::path& file, const engine::Bitmap& picture);
engine::Bitmap ReadPicture(const std::filesystem::path& file);
