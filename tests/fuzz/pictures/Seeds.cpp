/*
 * Writes a set of small pictures in many formats and variants, to start the picture fuzzer from.
 * Each one is encoded in memory, saved under its name and read back at once through the game's
 * picture reader. A seed that is refused or comes back with another area is reported, and the
 * program then ends with 1.
 */
#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/device/pictures/Pictures.h"
#include "support/Jpegs.h"
#include "support/PictureFiles.h"
#include "support/PictureKinds.h"

namespace fs = std::filesystem;
using namespace engine;
using namespace engine::test_pictures;

namespace {

/// Small, so that each try of the fuzzer is quick; even, which HEVC needs.
constexpr IVec2 kSize{24, 16};

// A file to write and the size expected on reading it. Most seeds keep the default; a crop of 16
// by 8 pixels turned a quarter is expected as 8 by 16.
struct Seed {
  std::string name;
  std::string bytes;
  /// Of the readers' answer: the file's own turns and crop applied, no side reduced.
  IVec2 size = kSize;
};

// The names tell which variant a seed stands for, and must differ, since a second file of the same
// name would overwrite the first.
std::vector<Seed> Seeds() {
  const Bitmap opaque = Quartered(kSize);
  // The clear quarter gives the formats with transparency something to carry, which the opaque
  // picture would not.
  const Bitmap clear = Quartered(kSize, {kRed, kGreen, kClear, kWhite});
  // One bit per pixel can tell just two colours apart, so the 1-bit seeds need a picture with no
  // more than that.
  const Bitmap twoColour = Quartered(kSize, {kRed, kWhite, kWhite, kRed});
  std::vector<Seed> seeds = {
      {"baseline-exif.jpg", Jpeg(opaque, 6)},
      {"progressive-exif.jpg", WithExif(EncodeJpeg(opaque, {.progressive = true}), 8)},
      {"cmyk-exif.jpg", WithExif(EncodeJpeg(opaque, {.space = JpegKind::Cmyk}), 3)},
      {"ycck-restarts.jpg", EncodeJpeg(opaque, {.space = JpegKind::Ycck, .restartRows = 1})},
      {"grey.jpg", EncodeJpeg(opaque, {.space = JpegKind::Grey})},

      {"rgba-exif.png", Png(clear, 5)},
      {"palette-notes-exif.png",
       PngOf(clear, {.colour = PngKind::Palette, .depth = 2, .notes = true, .orientation = 6})},
      {"palette-1bit-interlaced.png",
       PngOf(twoColour, {.colour = PngKind::Palette, .depth = 1, .interlaced = true})},
      {"rgba16-interlaced-notes.png",
       PngOf(clear, {.depth = 16, .interlaced = true, .notes = true})},
      {"grey16-exif.png", PngOf(opaque, {.colour = PngKind::Grey, .depth = 16, .orientation = 8})},
      {"grey-alpha-notes.png", PngOf(clear, {.colour = PngKind::GreyAlpha, .notes = true})},
      {"rgb-interlaced-exif.png",
       PngOf(opaque, {.colour = PngKind::Rgb, .interlaced = true, .orientation = 3})},

      {"interlaced-clear-animated.gif", Gif(kSize, true)},
      {"clear-animated.gif", Gif(kSize, false)},

      {"core-24.bmp", BmpOf(opaque, {.header = 12})},
      {"core-8.bmp", BmpOf(opaque, {.header = 12, .depth = 8})},
      {"info-1.bmp", BmpOf(twoColour, {.depth = 1})},
      {"info-4.bmp", BmpOf(opaque, {.depth = 4})},
      {"info-8.bmp", BmpOf(opaque, {.depth = 8})},
      {"info-32.bmp", BmpOf(clear, {.depth = 32})},
      {"info-rle4.bmp", BmpOf(opaque, {.depth = 4, .runLength = true})},
      {"info-rle8.bmp", BmpOf(opaque, {.depth = 8, .runLength = true})},
      {"v4-32.bmp", BmpOf(clear, {.header = 108, .depth = 32})},
      {"v4-8.bmp", BmpOf(opaque, {.header = 108, .depth = 8})},
      {"v5-32.bmp", BmpOf(clear, {.header = 124, .depth = 32})},
      {"v5-rle8.bmp", BmpOf(opaque, {.header = 124, .depth = 8, .runLength = true})},
      {"sdl-24.bmp", Bmp(opaque, false)},
      {"sdl-32.bmp", Bmp(clear, true)},

      {"lossy-exif.webp", Webp(clear, false, 6)},
      {"lossless-exif.webp", Webp(clear, true, 2)},
      {"animated.webp", AnimatedWebp(kSize)},

      {"rotated.heic", Heif(opaque, heif_compression_HEVC, heif_orientation_rotate_90_cw)},
      {"alpha.heic", Heif(clear, {.alpha = true})},
      {"grid.heic", HeifGrid(opaque, {16, 16})},
      {"plain.avif", Heif(opaque, heif_compression_AV1)},
      {"alpha.avif", Avif(clear, {.alpha = true})},
      {"10-bit.avif", Avif(opaque, {.depth = 10})},
      // The middle of the coded picture, then turned a quarter.
      {"turned-mirrored-cropped.avif",
       Avif(opaque, {.quarterTurns = 1, .mirror = 1, .crop = avifCropRect{4, 4, 16, 8}}),
       {8, 16}},
      // libavif's grid cells are at least 64 pixels each way.
      {"grid.avif", AvifGrid(Quartered({128, 128}), {64, 64}), {128, 128}},
      {"animated-still.avif", AnimatedAvif(opaque, true)},
      {"animated.avif", AnimatedAvif(opaque, false)},
  };
  return seeds;
}

}  // namespace

/// Writes the seeds into the folder given, and fails when the readers refuse one of them whole.
int main(int argc, char** argv) {
  // Wrong usage ends with 2, which sets it apart from the 1 for refused seeds.
  if (argc != 2) {
    fmt::print(stderr, "usage: picture_seeds FOLDER\n");
    return 2;
  }
  const fs::path folder = argv[1];
  // A folder that exists already is no error, so the seeds can be written again over the old ones.
  fs::create_directories(folder);
  // Counted and not returned at once, so that one run names every seed that is refused.
  int refused = 0;
  for (const auto& [name, bytes, size] : Seeds()) {
    const fs::path file = folder / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement. A named
    // stream could still hold bytes back when the reader opens the file below.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    // With the longer side as the limit, 24 for a picture of 24 by 16, nothing needs reducing. A
    // turn left to the caller gives 16 by 24, which has the same 384 pixels and still passes.
    const auto stored = gallery::ReadPicture(file, std::max(size.x, size.y));
    // The area alone, since a file's EXIF orientation is left to the caller.
    if (!stored || stored->picture.Width() * stored->picture.Height() != size.x * size.y) {
      fmt::print(stderr, "picture_seeds: the readers refuse {}\n", name);
      ++refused;
    }
  }
  return refused ? 1 : 0;
}
