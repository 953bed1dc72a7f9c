#pragma once

// Pictures of every kind that a player may pick from a phone's gallery, made with each format's
// own library, as the tests, the benchmarks and the fuzzer's seeds need them.
#include <avif/avif.h>
#include <libexif/exif-data.h>
#include <libheif/heif.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Bitmap.h"
#include "support/Colours.h"

namespace engine::test_pictures {

constexpr Color32 kClear{};

/// Its quarters, as it stands: top left, top right, bottom left, bottom right.
struct Quarters {
  Color32 topLeft, topRight, bottomLeft, bottomRight;
};

constexpr Quarters kStored{kRed, kGreen, kBlue, kWhite};

Bitmap Quartered(IVec2 size, Quarters colours = kStored);
/// Its rows from the top, as most encoders take them, with or without alpha.
std::vector<uint8_t> TopDown(const Bitmap& picture, bool alpha = true);
/// As a camera writes it, starting "Exif\0\0".
std::string ExifBlock(int orientation, ExifByteOrder order);
std::string BigEndian(uint32_t value, int length);
/// The number of the first `length` bytes of `bytes`, most significant first.
uint32_t ReadBigEndian(std::string_view bytes, int length = 4);

/// At 4:2:0; with an orientation, its EXIF after the JFIF header, as cameras that keep one write
/// it.
std::string Jpeg(const Bitmap& picture, int orientation = 0);
/// EXIF in an APP1 segment straight after the start of `jpeg`, as writers without JFIF put it.
std::string WithExif(std::string jpeg, int orientation);
/// With an eXIf chunk after the header, which holds the block without its "Exif\0\0".
std::string Png(const Bitmap& picture, int orientation = 0);
/// `png` with a chunk of `type` holding `data` before the pixels or after them, its checksum
/// right. Its length says `claimed` bytes where that is given.
std::string WithPngChunk(std::string png, std::string_view type, std::string_view data,
                         bool afterPixels, std::optional<uint32_t> claimed = std::nullopt);
std::string Webp(const Bitmap& picture, bool lossless, int orientation = 0);
/// Two frames: plain red over the bottom right quarter of the canvas, then plain green over all.
std::string AnimatedWebp(IVec2 canvas);
/// Two frames: the quartered picture, its bottom right quarter clear, and then plain green.
std::string Gif(IVec2 size, bool interlaced);
/// As SDL writes it: 24 bits without alpha, 32 with.
std::string Bmp(const Bitmap& picture, bool alpha);

/// How `Heif` codes a picture.
struct HeifCoding {
  heif_compression_format format = heif_compression_HEVC;
  heif_orientation orientation = heif_orientation_normal;
  /// "420", "422" or "444", as the encoders take it.
  const char* chroma = "420";
  /// Of each sample; above 8, the picture's levels are scaled up to fill them. aom here writes 8.
  int bits = 8;
  bool alpha = false, premultiplied = false;
  /// Of the picture's red.
  bool monochrome = false;
  /// As the nclx profile records it; libheif's own, BT.601 at full range, when absent.
  std::optional<heif_matrix_coefficients> matrix;
  bool fullRange = true;
};

std::string Heif(const Bitmap& picture, const HeifCoding& coding);
std::string Heif(const Bitmap& picture, heif_compression_format format,
                 heif_orientation orientation = heif_orientation_normal);
/// HEVC tiles of `tile` pixels in a grid, as phones write them: the tiles of the last column and
/// row run past the picture, repeating its edge, and the grid's output size cuts them. Tiles of
/// the same pixels share one coded copy, so that a large plain grid stays a small file.
std::string HeifGrid(const Bitmap& picture, IVec2 tile);

/// How `Avif` codes a picture through libavif's own encoder, which writes what libheif's does not:
/// more than 8 bits, a clean aperture, and rotation and mirroring as given.
struct AvifCoding {
  avifPixelFormat format = AVIF_PIXEL_FORMAT_YUV420;
  /// 8, 10 or 12.
  int depth = 8;
  avifRange range = AVIF_RANGE_FULL;
  avifMatrixCoefficients matrix = AVIF_MATRIX_COEFFICIENTS_BT601;
  avifColorPrimaries primaries = AVIF_COLOR_PRIMARIES_BT709;
  bool alpha = false, premultiplied = false;
  /// Anticlockwise quarter turns of the 'irot' box, none without it.
  int quarterTurns = 0;
  /// The 'imir' box's mode (0 exchanges top and bottom, 1 left and right); no box without it.
  std::optional<int> mirror;
  /// The 'clap' box, as the rectangle that it keeps of the coded picture, from its top left.
  std::optional<avifCropRect> crop;
};

std::string Avif(const Bitmap& picture, const AvifCoding& coding = {});
/// Three frames: `first`, then plain green, then plain blue. With `still`, the first frame is also
/// the file's primary item, as libavif writes a sequence; without, the file holds only the track,
/// its 'meta' box turned into a 'free' box of the same size and its 'ftyp' without the brands of
/// image items ('avif', 'mif1', 'miaf'), which promise a 'meta' box.
std::string AnimatedAvif(const Bitmap& first, bool still);
/// AV1 tiles of `tile` pixels in a grid, as libavif writes one; `picture` a whole number of tiles
/// each way, and `tile` at least 64 pixels each way, as libavif demands.
std::string AvifGrid(const Bitmap& picture, IVec2 tile, const AvifCoding& coding = {});

}  // namespace engine::test_pictures
