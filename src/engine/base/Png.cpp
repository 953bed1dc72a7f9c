#include "engine/base/Png.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace engine {
namespace {

constexpr int kLongestSide = 8192;
constexpr std::string_view kSignature("\x89PNG\r\n\x1A\n", 8);
/// A chunk's length and type before its data, and its checksum after.
constexpr uint64_t kChunkHeader = 8, kChunkFrame = 12;

/// The 8 bytes at `at`, or false where the file holds fewer.
using ReadAt = std::function<bool(uint64_t at, char* into)>;

/// Whether every chunk, or every one before the pixels when `untilPixels`, lies within the `size`
/// bytes of the file. libpng takes what a chunk claims as a mere warning and allocates it all
/// before it finds the file's end, so a few hundred bytes could otherwise cost gigabytes.
bool ChunksFit(uint64_t size, bool untilPixels, const ReadAt& read) {
  char header[kChunkHeader];
  if (!read(0, header) || std::string_view(header, 8) != kSignature) return false;
  for (uint64_t at = kSignature.size(); read(at, header);) {
    const std::string_view type(header + 4, 4);
    if (untilPixels && type == "IDAT") return true;
    const uint64_t length = uint64_t(uint8_t(header[0])) << 24 | uint8_t(header[1]) << 16 |
                            uint8_t(header[2]) << 8 | uint8_t(header[3]);
    if (size - at < kChunkFrame || length > size - at - kChunkFrame) return false;
    if (type == "IEND") return true;
    at += kChunkFrame + length;
  }
  return false;
}

bool ChunksFit(std::string_view bytes, bool untilPixels) {
  return ChunksFit(bytes.size(), untilPixels, [&](uint64_t at, char* into) {
    if (at > bytes.size() || bytes.size() - at < kChunkHeader) return false;
    std::memcpy(into, bytes.data() + at, kChunkHeader);
    return true;
  });
}

[[noreturn]] void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnWarning(png_structp, png_const_charp) {}

void AppendBytes(png_structp png, png_bytep data, size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), size);
}

void TakeBytes(png_structp png, png_bytep data, size_t size) {
  auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(png));
  if (rest.size() < size) png_error(png, "truncated");
  std::memcpy(data, rest.data(), size);
  rest.remove_prefix(size);
}

// libpng reports errors by jumping back to the setjmp, so these functions keep no object with a
// destructor alive across a call into it.

bool Write(png_structp png, png_infop info, const Bitmap& bitmap) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, bitmap.Width(), bitmap.Height(), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = bitmap.Height() - 1; y >= 0; --y) png_write_row(png, &bitmap.At(0, y).r);
  png_write_end(png, nullptr);
  return true;
}

bool ReadHeader(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  return true;
}

/// Every kind of PNG pixel becomes a Color32.
void AskForColor32(png_structp png) {
  png_set_expand(png);
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
}

bool ReadPixels(png_structp png, png_infop info, Bitmap& bitmap) {
  if (setjmp(png_jmpbuf(png))) return false;
  AskForColor32(png);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  bitmap = Bitmap(png_get_image_width(png, info), png_get_image_height(png, info));
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = bitmap.Height() - 1; y >= 0; --y) png_read_row(png, &bitmap.At(0, y).r, nullptr);
  }
  png_read_end(png, info);
  return true;
}

bool ReadHeaderForColor32(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  AskForColor32(png);
  png_read_update_info(png, info);
  return true;
}

/// `row` holds a whole row. Each pass of an interlaced file is a smaller picture of its own, whose
/// rows libpng hands over in order and skips when they are empty.
bool ReadRuns(png_structp png, png_infop info, Color32* row, const PngRun& pixels) {
  if (setjmp(png_jmpbuf(png))) return false;
  const int width = png_get_image_width(png, info);
  const int height = png_get_image_height(png, info);
  const bool interlaced = png_get_interlace_type(png, info) == PNG_INTERLACE_ADAM7;
  for (int pass = 0; pass < (interlaced ? PNG_INTERLACE_ADAM7_PASSES : 1); ++pass) {
    const int columns = interlaced ? PNG_PASS_COLS(width, pass) : width;
    const int rows = interlaced ? PNG_PASS_ROWS(height, pass) : height;
    if (columns == 0) continue;
    const int x = interlaced ? PNG_PASS_START_COL(pass) : 0;
    const int step = interlaced ? 1 << PNG_PASS_COL_SHIFT(pass) : 1;
    for (int i = 0; i < rows; ++i) {
      png_read_row(png, &row->r, nullptr);
      const int y = interlaced ? PNG_PASS_START_ROW(pass) + (i << PNG_PASS_ROW_SHIFT(pass)) : i;
      pixels(x, y, step, {row, size_t(columns)});
    }
  }
  // With `info`, so that an eXIf chunk after the pixels is kept too.
  png_read_end(png, info);
  return true;
}

/// Reads on to the end of the file, into `pixels`, unless that is null.
std::optional<PngHeader> Decode(std::string_view bytes, Bitmap* pixels) {
  if (!ChunksFit(bytes, !pixels)) return std::nullopt;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  png_infop info = png_create_info_struct(png);
  png_set_read_fn(png, &bytes, TakeBytes);
  png_set_user_limits(png, kLongestSide, kLongestSide);
  std::optional<PngHeader> header;
  if (ReadHeader(png, info) && (!pixels || ReadPixels(png, info, *pixels))) {
    header.emplace().size = {png_get_image_width(png, info), png_get_image_height(png, info)};
    png_textp chunks = nullptr;
    const int count = png_get_text(png, info, &chunks, nullptr);
    for (int i = 0; i < count; ++i) header->notes[chunks[i].key] = chunks[i].text;
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return header;
}

}  // namespace

std::string EncodePng(const Bitmap& bitmap, const PngNotes& notes, int level) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &bytes, AppendBytes, [](png_structp) {});
  png_set_compression_level(png, level);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  for (const auto& [key, value] : notes) {
    const png_text chunk{PNG_TEXT_COMPRESSION_NONE, const_cast<char*>(key.c_str()),
                         const_cast<char*>(value.c_str())};
    png_set_text(png, info, &chunk, 1);
  }
  if (!Write(png, info, bitmap)) bytes.clear();
  png_destroy_write_struct(&png, &info);
  return bytes;
}

std::optional<PngImage> DecodePng(std::string_view bytes) {
  Bitmap pixels;
  auto header = Decode(bytes, &pixels);
  if (!header) return std::nullopt;
  return PngImage{std::move(pixels), std::move(header->notes)};
}

std::optional<PngHeader> DecodePngHeader(std::string_view bytes) { return Decode(bytes, nullptr); }

bool ReadPngRuns(const std::filesystem::path& file, const std::function<bool(IVec2)>& start,
                 const PngRun& pixels, std::string* exif) {
  const auto close = [](FILE* stream) { std::fclose(stream); };
  const std::unique_ptr<FILE, decltype(close)> stream(std::fopen(file.c_str(), "rb"), close);
  if (!stream) return false;
  std::error_code error;
  const uint64_t size = std::filesystem::file_size(file, error);
  const bool fit = !error && ChunksFit(size, false, [&](uint64_t at, char* into) {
    return fseeko(stream.get(), off_t(at), SEEK_SET) == 0 &&
           std::fread(into, 1, kChunkHeader, stream.get()) == kChunkHeader;
  });
  if (!fit || std::fseek(stream.get(), 0, SEEK_SET) != 0) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, stream.get());
  bool whole = false;
  if (ReadHeaderForColor32(png, info)) {
    const IVec2 size(png_get_image_width(png, info), png_get_image_height(png, info));
    if (png_get_rowbytes(png, info) == size_t(size.x) * sizeof(Color32) && start(size)) {
      std::vector<Color32> row(size.x);
      whole = ReadRuns(png, info, row.data(), pixels);
    }
  }
  png_uint_32 exifSize = 0;
  png_bytep exifBytes = nullptr;
  if (whole && exif && png_get_eXIf_1(png, info, &exifSize, &exifBytes) && exifBytes) {
    exif->assign(reinterpret_cast<const char*>(exifBytes), exifSize);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return whole;
}

}  // namespace engine
