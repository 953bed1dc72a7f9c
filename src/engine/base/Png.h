#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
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

/// Pixels of one row as they come from the file: `run[i]` lies in column `x + i * step` of row `y`,
/// rows counting from the top. An interlaced file sends each row in several runs.
using PngRun = std::function<void(int x, int y, int step, std::span<const Color32> run)>;

/// Reads `file` a row at a time, so that its picture is never whole in memory. `start` learns the
/// size before any pixel, and may refuse it. False when the file is no whole PNG or was refused.
/// `exif`, when given, receives what the file's eXIf chunk holds, or nothing.
bool ReadPngRuns(const std::filesystem::path& file, const std::function<bool(IVec2)>& start,
                 const PngRun& pixels, std::string* exif = nullptr);

}  // namespace engine
