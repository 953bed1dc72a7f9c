#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Bitmap.h"

// The readers of the pictures that the player picks, and what they share. Each reader refuses a
// picture with too many pixels before it decodes any, and answers nothing for a file that is not a
// whole picture of its kind.
namespace engine::gallery {

/// The most pixels of a picture that the gallery reads, and of its longer side.
constexpr int64_t kMostPixels = 64'000'000;
constexpr int kLongestSide = 16384;

bool IsTooLarge(IVec2 size);
/// No side longer than `maxSide`, in the same proportions.
IVec2 Fitted(IVec2 size, int maxSide);

/// Averages blocks of `factor` pixels, whose pixels may come in any order. The blocks of the last
/// column and row may be cut short. A block's sums fit while it holds fewer than 2^24 pixels.
/// Pixels never added count as transparent.
class BlockAverages {
 public:
  BlockAverages(IVec2 source, IVec2 factor);

  /// `run[i]` lies in column `x + i * step` of row `y`, rows counting from the top.
  void Add(int x, int y, int step, std::span<const Color32> run);
  Bitmap Picture() const;

 private:
  struct Sum {
    uint32_t r = 0, g = 0, b = 0, a = 0;
  };

  IVec2 source_;
  IVec2 factor_;
  IVec2 size_;
  std::vector<Sum> sums_;
};

/// A picture as its file stores it, and the EXIF orientation, 1 to 8, that turns it upright.
struct StoredPicture {
  Bitmap picture;
  int orientation = 1;
};

/// Any kind that the gallery shows, told apart by its first bytes whatever the file's name, from a
/// file of at most 64 MiB. At least `Fitted` on each side, reduced as it is read.
std::optional<StoredPicture> ReadPicture(const std::filesystem::path& file, int maxSide);

// Each kind's own reader, at least `Fitted` on each side, reduced as they are read.
std::optional<StoredPicture> ReadPng(const std::filesystem::path& file, int maxSide);
std::optional<StoredPicture> ReadWebp(std::string_view bytes, int maxSide);
/// The first frame, on the whole logical screen.
std::optional<StoredPicture> ReadGif(std::string_view bytes, int maxSide);
std::optional<StoredPicture> ReadBmp(const std::filesystem::path& file, int maxSide);
/// HEIC and AVIF: the file's own clean aperture applies, and its rotation and mirroring, or they
/// come back as the orientation.
std::optional<StoredPicture> ReadHeif(std::string_view bytes, int maxSide);
struct HeifPrimary;
/// A one-frame AVIF, or the first frame of an AVIF sequence without one, through libavif, as
/// `ReadHeifPrimary` found it. Cropped to its clean aperture, but not turned: its rotation and
/// mirroring come back as the orientation.
std::optional<StoredPicture> ReadAvif(std::string_view bytes, const HeifPrimary& primary,
                                      int maxSide);

/// What the EXIF block records, as a JPEG's APP1 holds it after "Exif\0\0" or as a PNG's eXIf
/// chunk holds it without; 1 when it records none or cannot be read.
int ExifOrientation(std::span<const unsigned char> exif);
/// From the EXIF in the APP1 segment of the JPEG `file`.
int JpegOrientation(const std::filesystem::path& file);
/// `stored` turned and mirrored as the EXIF `orientation` says, to stand as it was taken.
Bitmap Upright(const Bitmap& stored, int orientation);
/// `picture` in the middle of a transparent square whose side is its longer side.
Bitmap Squared(const Bitmap& picture);

}  // namespace engine::gallery
