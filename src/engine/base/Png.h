#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Bitmap.h"

namespace engine {

/// A PNG file's text chunks by keyword.
using PngNotes = std::map<std::string, std::string>;

struct PngImage {
  Bitmap bitmap;
  PngNotes notes;
};

struct PngHeader {
  IVec2 size{0};
  PngNotes notes;
};

/// `level` is zlib's, from 1 (fastest) to 9. Empty when `bitmap` is.
std::string EncodePng(const Bitmap& bitmap, const PngNotes& notes = {}, int level = 1);

/// Nothing when `bytes` are not a whole PNG or a side is longer than 8192 pixels.
std::optional<PngImage> DecodePng(std::string_view bytes);

/// What precedes the pixels; `bytes` may be just the start of the file.
std::optional<PngHeader> DecodePngHeader(std::string_view bytes);

}  // namespace engine
