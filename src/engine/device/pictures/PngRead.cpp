/*
 * Averages a PNG down as its runs of pixels arrive: one callback sets up the blocks, the other
 * fills them.
 */
#include "engine/base/Png.h"

#include <string>

#include "engine/device/pictures/Pictures.h"

namespace engine::gallery {

std::optional<StoredPicture> ReadPng(const std::filesystem::path& file, int maxSide) {
  std::optional<BlockAverages> blocks;
  const auto start = [&](IVec2 size) {
    if (IsTooLarge(size)) return false;
    const IVec2 fitted = Fitted(size, maxSide);
    // Rounds down, so the result is never smaller than `fitted`: 1000 pixels for 300 give blocks
    // of 3 and 334 texels.
    blocks.emplace(size, size / fitted);
    return true;
  };
  const auto add = [&](int x, int y, int step, std::span<const Color32> run) {
    blocks->Add(x, y, step, run);
  };
  std::string exif;
  if (!ReadPngRuns(file, start, add, &exif)) return std::nullopt;
  return StoredPicture{
      blocks->Picture(),
      exif.empty()
          ? 1
          : ExifOrientation({reinterpret_cast<const unsigned char*>(exif.data()), exif.size()})};
}

}  // namespace engine::gallery
