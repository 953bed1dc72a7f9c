#include <SDL.h>

#include <memory>

#include "engine/device/pictures/Pictures.h"

namespace engine::gallery {

namespace {

/// The size that the header gives, before SDL reads any pixel: in the old header of 12 bytes two
/// 16-bit sides, in every later one two 32-bit sides, the height negative when rows run downwards.
std::optional<IVec2> HeaderSize(std::string_view bytes) {
  const auto number = [&](size_t at, int length) {
    uint32_t value = 0;
    for (int i = 0; i < length; ++i) value |= uint32_t(uint8_t(bytes[at + i])) << 8 * i;
    return value;
  };
  if (bytes.size() < 26) return std::nullopt;
  if (number(14, 4) == 12) return IVec2(number(18, 2), number(20, 2));
  const int64_t width = int32_t(number(18, 4)), height = int32_t(number(22, 4));
  if (width < 1 || height == 0 || width > 1 << 30 || std::abs(height) > 1 << 30) {
    return std::nullopt;
  }
  return IVec2(width, std::abs(height));
}

}  // namespace

std::optional<StoredPicture> ReadBmp(std::string_view bytes, int maxSide) {
  const auto size = HeaderSize(bytes);
  if (!size || IsTooLarge(*size)) return std::nullopt;
  // SDL keeps its error text in storage of the calling thread, which it frees only for threads
  // that it started itself; a picture is read on one of the loader's.
  struct FreeThreadStorage {
    ~FreeThreadStorage() { SDL_TLSCleanup(); }
  } freeThreadStorage;
  const auto free = [](SDL_Surface* surface) { SDL_FreeSurface(surface); };
  using Surface = std::unique_ptr<SDL_Surface, decltype(free)>;
  const Surface stored(SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1),
                       free);
  if (!stored) return std::nullopt;
  const Surface picture(SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0), free);
  if (!picture) return std::nullopt;
  const IVec2 read(picture->w, picture->h);
  BlockAverages blocks(read, read / Fitted(read, maxSide));
  for (int y = 0; y < read.y; ++y) {
    const auto* row = reinterpret_cast<const Color32*>(static_cast<const char*>(picture->pixels) +
                                                       ptrdiff_t(y) * picture->pitch);
    blocks.Add(0, y, 1, {row, size_t(read.x)});
  }
  return StoredPicture{blocks.Picture()};
}

}  // namespace engine::gallery
