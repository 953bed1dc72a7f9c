/*
 * Decodes the first frame of an in-memory GIF into a reduced picture. ReadGif walks the records in
 * stream order, remembers the transparent index of a graphics control extension, and hands the
 * first image to ReadFrame, which adds its rows to a BlockAverages. giflib pulls its bytes through
 * Take, which shortens the view as it goes, so nothing can be read twice.
 */
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/device/pictures/Pictures.h"

namespace engine::gallery {

namespace {

// At the end of the data it returns fewer bytes than asked for, which giflib takes as a read
// error.
int Take(GifFileType* gif, GifByteType* into, int count) {
  auto& rest = *static_cast<std::string_view*>(gif->UserData);
  const size_t taken = std::min(size_t(std::max(count, 0)), rest.size());
  std::memcpy(into, rest.data(), taken);
  rest.remove_prefix(taken);
  return int(taken);
}

/// The frame whose description was just read, on the logical screen; `transparent` is the index
/// of its hidden colour, or -1.
std::optional<Bitmap> ReadFrame(GifFileType& gif, int transparent, int maxSide) {
  const GifImageDesc& frame = gif.Image;
  // A frame's own colour table takes precedence over the screen's.
  const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif.SColorMap;
  const IVec2 at(frame.Left, frame.Top), size(frame.Width, frame.Height);
  if (!colours || size.x < 1 || size.y < 1) return std::nullopt;
  // Some writers give a screen too small for the frame.
  const IVec2 screen = glm::max(IVec2(gif.SWidth, gif.SHeight), at + size);
  if (IsTooLarge(screen)) return std::nullopt;
  BlockAverages blocks(screen, screen / Fitted(screen, maxSide));

  std::vector<GifPixelType> indices(size.x);
  std::vector<Color32> run(size.x);
  const auto readRow = [&](int y) {
    // Rows come in stream order, so this must run once per stored row.
    if (DGifGetLine(&gif, indices.data(), size.x) == GIF_ERROR) return false;
    std::ranges::transform(indices, run.begin(), [&](GifPixelType index) {
      // An index is 0 to 255, so a `transparent` of -1 matches none.
      if (index == transparent || index >= colours->ColorCount) return Color32{};
      const GifColorType colour = colours->Colors[index];
      return Color32{colour.Red, colour.Green, colour.Blue, 255};
    });
    blocks.Add(at.x, at.y + y, 1, run);
    return true;
  };
  if (!frame.Interlace) {
    for (int y = 0; y < size.y; ++y) {
      if (!readRow(y)) return std::nullopt;
    }
    return blocks.Picture();
  }
  // Every eighth row from the first, every eighth from the fifth, every fourth from the third,
  // then the rest.
  for (const IVec2 pass : {IVec2(0, 8), IVec2(4, 8), IVec2(2, 4), IVec2(1, 2)}) {
    // With 10 rows the passes read 0 and 8, then 4, then 2 and 6, then 1, 3, 5, 7 and 9.
    for (int y = pass.x; y < size.y; y += pass.y) {
      if (!readRow(y)) return std::nullopt;
    }
  }
  return blocks.Picture();
}

}  // namespace

std::optional<StoredPicture> ReadGif(std::string_view bytes, int maxSide) {
  int error = 0;
  const auto close = [](GifFileType* gif) { DGifCloseFile(gif, nullptr); };
  // giflib keeps the address of this function's own `bytes`, which outlives `gif`.
  const std::unique_ptr<GifFileType, decltype(close)> gif(DGifOpen(&bytes, Take, &error), close);
  if (!gif) return std::nullopt;
  int transparent = NO_TRANSPARENT_COLOR;
  // Only as far as the first frame.
  for (GifRecordType record = UNDEFINED_RECORD_TYPE; record != TERMINATE_RECORD_TYPE;) {
    if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) return std::nullopt;
    if (record == IMAGE_DESC_RECORD_TYPE) {
      if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return std::nullopt;
      auto picture = ReadFrame(*gif, transparent, maxSide);
      if (!picture) return std::nullopt;
      return StoredPicture{std::move(*picture)};
    }
    if (record != EXTENSION_RECORD_TYPE) continue;
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR) return std::nullopt;
    GraphicsControlBlock control;
    // The first byte of a block is its length, and the data follows.
    if (code == GRAPHICS_EXT_FUNC_CODE && block &&
        DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) {
      transparent = control.TransparentColor;
    }
    // The remaining sub-blocks must be read before the next record can be.
    while (block) {
      if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace engine::gallery
