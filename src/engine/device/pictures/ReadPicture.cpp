/*
 * Picks a picture's reader by its first 12 bytes. The PNG, JPEG and BMP readers get the path,
 * while the others share one signature and get the whole file in memory, so the limit on its size
 * is checked first.
 */
#include <fstream>

#include "engine/base/Files.h"
#include "engine/device/pictures/JpegReader.h"
#include "engine/device/pictures/Pictures.h"

namespace engine::gallery {
namespace {

namespace fs = std::filesystem;

constexpr uintmax_t kLargestFile = 64 << 20;

}  // namespace

std::optional<StoredPicture> ReadPicture(const fs::path& file, int maxSide) {
  std::error_code error;
  if (fs::file_size(file, error) > kLargestFile || error) return std::nullopt;
  // Zeros stand in for what a shorter file lacks, so `substr(8)` stays in range below.
  std::string start(12, '\0');
  std::ifstream(file, std::ios::binary).read(start.data(), start.size());
  if (start.starts_with("\x89PNG")) return ReadPng(file, maxSide);
  if (start.starts_with("\xFF\xD8")) {
    auto picture = ReadJpeg(file, [maxSide](IVec2 size) -> std::optional<IVec2> {
      if (IsTooLarge(size)) return std::nullopt;
      return Fitted(size, maxSide);
    });
    if (!picture) return std::nullopt;
    return StoredPicture{std::move(*picture), JpegOrientation(file)};
  }
  if (start.starts_with("BM")) return ReadBmp(file, maxSide);
  using Reader = std::optional<StoredPicture> (*)(std::string_view, int);
  // The four bytes between "RIFF" and "WEBP" are a length, which varies from file to file, so they
  // are not compared.
  const Reader read = start.starts_with("RIFF") && start.substr(8) == "WEBP" ? ReadWebp
                      : start.starts_with("GIF8")                            ? ReadGif
                      : start.substr(4, 4) == "ftyp"                         ? ReadHeif
                                                                             : nullptr;
  if (!read) return std::nullopt;
  const auto bytes = ReadFile(file);
  if (!bytes) return std::nullopt;
  return read(*bytes, maxSide);
}

}  // namespace engine::gallery
