#include <avif/avif.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>
#include <thread>

#include "engine/device/pictures/HeifPrimary.h"
#include "engine/device/pictures/HeifRows.h"
#include "engine/device/pictures/Pictures.h"

namespace engine::gallery {

namespace {

/// Bytes that stand in for the file's own at `at`.
struct Patch {
  size_t at = 0;
  std::string bytes;
};

/// `value` in `length` bytes, the most significant first.
std::string BigEndian(uint32_t value, int length) {
  std::string bytes;
  for (int i = length - 1; i >= 0; --i) bytes += char(value >> 8 * i);
  return bytes;
}

/// What libavif must read in place of the file's own bytes to take the file as libheif took it:
/// each turned size box with its item's coded size, so that libavif does not stretch the coded
/// frame to the turned one, and an AV1 brand where the file type names none, which libavif would
/// refuse. `file` starts with its file type box.
std::vector<Patch> Patches(std::string_view file, const HeifPrimary& primary) {
  std::vector<Patch> patches;
  for (const auto& extent : primary.turnedExtents) {
    patches.push_back({extent.at, BigEndian(extent.coded.x, 4) + BigEndian(extent.coded.y, 4)});
  }
  // Its size, its type, the major brand, the minor version, then the compatible brands.
  const size_t size = std::min(file.size(), size_t(uint8_t(file[0]) << 24 | uint8_t(file[1]) << 16 |
                                                   uint8_t(file[2]) << 8 | uint8_t(file[3])));
  bool av1 = false;
  for (size_t at = 8; at + 4 <= size; at += at == 8 ? 8 : 4) {
    const std::string_view brand = file.substr(at, 4);
    av1 = av1 || brand == "avif" || brand == "avis";
  }
  if (!av1 && size >= 12) patches.push_back({8, primary.type.empty() ? "avis" : "avif"});
  return patches;
}

/// The file as libavif reads it, with the patches in place. What it hands out lives as long as it
/// does.
class PatchedReader {
 public:
  PatchedReader(std::string_view bytes, std::vector<Patch> patches)
      : bytes_(bytes), patches_(std::move(patches)) {
    io_.read = Read;
    io_.sizeHint = bytes.size();
    io_.persistent = AVIF_TRUE;
    io_.data = this;
  }
  PatchedReader(const PatchedReader&) = delete;
  PatchedReader& operator=(const PatchedReader&) = delete;

  /// Borrowed by the decoder, which must not outlive this.
  avifIO* Io() { return &io_; }

 private:
  static avifResult Read(avifIO* io, uint32_t flags, uint64_t offset, size_t size,
                         avifROData* out) {
    auto& self = *static_cast<PatchedReader*>(io->data);
    if (flags != 0 || offset > self.bytes_.size()) return AVIF_RESULT_IO_ERROR;
    const std::string_view range = self.bytes_.substr(offset, size);
    const auto touches = [&](const Patch& patch) {
      return patch.at < offset + range.size() && patch.at + patch.bytes.size() > offset;
    };
    if (std::none_of(self.patches_.begin(), self.patches_.end(), touches)) {
      *out = {reinterpret_cast<const uint8_t*>(range.data()), range.size()};
      return AVIF_RESULT_OK;
    }
    std::string& copy = self.copies_.emplace_back(range);
    for (const Patch& patch : self.patches_) {
      for (size_t i = 0; i < patch.bytes.size(); ++i) {
        const uint64_t at = patch.at + i;
        if (at >= offset && at < offset + copy.size()) copy[at - offset] = patch.bytes[i];
      }
    }
    *out = {reinterpret_cast<const uint8_t*>(copy.data()), copy.size()};
    return AVIF_RESULT_OK;
  }

  std::string_view bytes_;
  std::vector<Patch> patches_;
  /// Of the ranges that a patch touches.
  std::list<std::string> copies_;
  avifIO io_{};
};

/// The part of the coded picture that the clean aperture keeps, worked out as libheif does: its
/// centre rounded to the nearest pixel and what falls outside the picture cut off. The whole
/// picture when the box is void or keeps nothing.
avifCropRect Shown(const avifImage& image) {
  const avifCropRect whole{0, 0, image.width, image.height};
  if (!(image.transformFlags & AVIF_TRANSFORM_CLAP)) return whole;
  const avifCleanApertureBox& clap = image.clap;
  if (!clap.widthD || !clap.heightD || !clap.horizOffD || !clap.vertOffD) return whole;
  const double width = double(clap.widthN) / clap.widthD;
  const double height = double(clap.heightN) / clap.heightD;
  // The offsets are signed.
  const double left = double(int32_t(clap.horizOffN)) / clap.horizOffD +
                      (double(image.width) - 1) / 2 - (width - 1) / 2;
  const double top = double(int32_t(clap.vertOffN)) / clap.vertOffD +
                     (double(image.height) - 1) / 2 - (height - 1) / 2;
  const double x0 = std::max(0., std::round(left)), y0 = std::max(0., std::round(top));
  const double x1 = std::min(double(image.width), std::round(left) + std::round(width));
  const double y1 = std::min(double(image.height), std::round(top) + std::round(height));
  if (!(x1 > x0 && y1 > y0)) return whole;
  return {uint32_t(x0), uint32_t(y0), uint32_t(x1 - x0), uint32_t(y1 - y0)};
}

/// The EXIF orientation that does what the file's rotation and then its mirroring do.
int Orientation(const avifImage& image) {
  // Clockwise quarter turns, then whether left and right change places.
  int clockwise = image.transformFlags & AVIF_TRANSFORM_IROT ? (4 - image.irot.angle % 4) % 4 : 0;
  bool mirrored = false;
  if (image.transformFlags & AVIF_TRANSFORM_IMIR) {
    mirrored = true;
    // Exchanging top and bottom is exchanging left and right after a half turn.
    if (image.imir.mode == 0) clockwise = (clockwise + 2) % 4;
  }
  constexpr int kTurned[] = {1, 6, 3, 8}, kTurnedAndMirrored[] = {2, 5, 4, 7};
  return (mirrored ? kTurnedAndMirrored : kTurned)[clockwise];
}

}  // namespace

std::optional<StoredPicture> ReadAvif(std::string_view bytes, const HeifPrimary& primary,
                                      int maxSide) {
  // Before the decoder, which borrows it.
  PatchedReader reader(bytes, Patches(bytes, primary));
  const std::unique_ptr<avifDecoder, void (*)(avifDecoder*)> decoder(avifDecoderCreate(),
                                                                     avifDecoderDestroy);
  if (!decoder) return std::nullopt;
  // A still picture needs no frames in flight, so more threads cost little memory.
  decoder->maxThreads = int(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u));
  // As libheif took them: without pixel information, an alpha item without a size, a clean
  // aperture that does not fit.
  decoder->strictFlags = AVIF_STRICT_DISABLED;
  decoder->imageSizeLimit = uint32_t(kMostPixels);
  decoder->imageDimensionLimit = kLongestSide;
  decoder->ignoreExif = decoder->ignoreXMP = AVIF_TRUE;
  avifDecoderSetIO(decoder.get(), reader.Io());
  if (avifDecoderSetSource(decoder.get(), primary.type.empty()
                                              ? AVIF_DECODER_SOURCE_TRACKS
                                              : AVIF_DECODER_SOURCE_PRIMARY_ITEM) !=
          AVIF_RESULT_OK ||
      avifDecoderParse(decoder.get()) != AVIF_RESULT_OK ||
      IsTooLarge(IVec2(decoder->image->width, decoder->image->height)) ||
      avifDecoderNextImage(decoder.get()) != AVIF_RESULT_OK) {
    return std::nullopt;
  }
  const avifImage& image = *decoder->image;
  const auto rows = HeifRows::Of(&image, Shown(image));
  if (!rows) return std::nullopt;
  const IVec2 size = rows->Size();
  if (size.x < 1 || size.y < 1 || IsTooLarge(size)) return std::nullopt;
  return StoredPicture{rows->Reduced(maxSide), Orientation(image)};
}

}  // namespace engine::gallery
