#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "engine/device/pictures/Pictures.h"

namespace engine::gallery {

namespace {

/// What the header gives before SDL reads any pixel.
struct BmpHeader {
  IVec2 size;
  /// What the rows take in the file, or 0 when they are run-length coded.
  uint64_t rowBytes = 0;
  /// Where the rows start in the file.
  uint64_t start = 0;
};

/// In the old header of 12 bytes, two 16-bit sides and rows as they are; in every later one, two
/// 32-bit sides, the height negative when rows run downwards, and a way of coding them.
std::optional<BmpHeader> ReadHeader(std::string_view bytes) {
  const auto number = [&](size_t at, int length) {
    uint32_t value = 0;
    for (int i = 0; i < length; ++i) value |= uint32_t(uint8_t(bytes[at + i])) << 8 * i;
    return value;
  };
  if (bytes.size() < 26) return std::nullopt;
  BmpHeader header{.start = number(10, 4)};
  int depth = 0;
  if (number(14, 4) == 12) {
    header.size = {number(18, 2), number(20, 2)};
    depth = int(number(24, 2));
  } else {
    if (bytes.size() < 34) return std::nullopt;
    const int64_t width = int32_t(number(18, 4)), height = int32_t(number(22, 4));
    if (width < 1 || height == 0 || width > 1 << 30 || std::abs(height) > 1 << 30) {
      return std::nullopt;
    }
    header.size = {width, std::abs(height)};
    depth = int(number(28, 2));
    // 1 and 2 are the run-length codes of 8 and 4 bits.
    if (const uint32_t coding = number(30, 4); coding == 1 || coding == 2) return header;
  }
  header.rowBytes = (uint64_t(header.size.x) * depth + 31) / 32 * 4;
  return header;
}

}  // namespace

std::optional<StoredPicture> ReadBmp(const std::filesystem::path& file, int maxSide) {
  std::string start(34, '\0');
  start.resize(std::ifstream(file, std::ios::binary).read(start.data(), 34).gcount());
  const auto header = ReadHeader(start);
  std::error_code error;
  const uint64_t fileSize = std::filesystem::file_size(file, error);
  if (!header || error || IsTooLarge(header->size)) return std::nullopt;
  // SDL makes room for all the rows before it reads one.
  if (header->start > fileSize || header->rowBytes * header->size.y > fileSize - header->start) {
    return std::nullopt;
  }
  // SDL keeps its error text in storage of the calling thread, which it frees only for threads
  // that it started itself; a picture is read on one of the loader's.
  struct FreeThreadStorage {
    ~FreeThreadStorage() { SDL_TLSCleanup(); }
  } freeThreadStorage;
  const auto free = [](SDL_Surface* surface) { SDL_FreeSurface(surface); };
  using Surface = std::unique_ptr<SDL_Surface, decltype(free)>;
  const Surface stored(SDL_LoadBMP_RW(SDL_RWFromFile(file.c_str(), "rb"), 1), free);
  if (!stored) return std::nullopt;
  // A piece at a time, through a view of the stored piece, so that the picture is never whole
  // twice: a few rows of a narrow picture, part of a row of a wide one.
  constexpr int kPiecePixels = 1 << 16;
  const IVec2 read(stored->w, stored->h);
  const IVec2 piece(std::min(read.x, kPiecePixels), std::clamp(kPiecePixels / read.x, 1, read.y));
  const int bytesPerPixel = stored->format->BytesPerPixel;
  const Surface converted(
      SDL_CreateRGBSurfaceWithFormat(0, piece.x, piece.y, 32, SDL_PIXELFORMAT_RGBA32), free);
  if (!converted) return std::nullopt;
  BlockAverages blocks(read, read / Fitted(read, maxSide));
  for (int y = 0; y < read.y; y += piece.y) {
    for (int x = 0; x < read.x; x += piece.x) {
      const IVec2 size = glm::min(piece, read - IVec2(x, y));
      char* from = static_cast<char*>(stored->pixels) + ptrdiff_t(y) * stored->pitch +
                   ptrdiff_t(x) * bytesPerPixel;
      const Surface view(
          SDL_CreateRGBSurfaceWithFormatFrom(from, size.x, size.y, stored->format->BitsPerPixel,
                                             stored->pitch, stored->format->format),
          free);
      if (!view || (stored->format->palette &&
                    SDL_SetSurfacePalette(view.get(), stored->format->palette) != 0)) {
        return std::nullopt;
      }
      SDL_SetSurfaceBlendMode(view.get(), SDL_BLENDMODE_NONE);
      if (SDL_BlitSurface(view.get(), nullptr, converted.get(), nullptr) != 0) return std::nullopt;
      for (int row = 0; row < size.y; ++row) {
        const auto* pixels = reinterpret_cast<const Color32*>(
            static_cast<const char*>(converted->pixels) + ptrdiff_t(row) * converted->pitch);
        blocks.Add(x, y + row, 1, {pixels, size_t(size.x)});
      }
    }
  }
  return StoredPicture{blocks.Picture()};
}

}  // namespace engine::gallery
