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

/// The file as libavif reads it, each turned size box given its item's coded size, so that libavif
/// does not stretch the coded frame to the turned one. What it hands out lives as long as it does.
class ReaderWithExtents {
 public:
  ReaderWithExtents(std::string_view bytes, std::vector<HeifPrimary::TurnedExtent> extents)
      : bytes_(bytes), extents_(std::move(extents)) {
    io_.read = Read;
    io_.sizeHint = bytes.size();
    io_.persistent = AVIF_TRUE;
    io_.data = this;
  }
  ReaderWithExtents(const ReaderWithExtents&) = delete;
  ReaderWithExtents& operator=(const ReaderWithExtents&) = delete;

  /// Borrowed by the decoder, which must not outlive this.
  avifIO* Io() { return &io_; }

 private:
  static avifResult Read(avifIO* io, uint32_t flags, uint64_t offset, size_t size,
                         avifROData* out) {
    auto& self = *static_cast<ReaderWithExtents*>(io->data);
    if (flags != 0 || offset > self.bytes_.size()) return AVIF_RESULT_IO_ERROR;
    const std::string_view range = self.bytes_.substr(offset, size);
    const auto touches = [&](const HeifPrimary::TurnedExtent& extent) {
      return extent.at < offset + range.size() && extent.at + 8 > offset;
    };
    if (std::none_of(self.extents_.begin(), self.extents_.end(), touches)) {
      *out = {reinterpret_cast<const uint8_t*>(range.data()), range.size()};
      return AVIF_RESULT_OK;
    }
    std::string& copy = self.copies_.emplace_back(range);
    for (const auto& extent : self.extents_) {
      for (int i = 0; i < 8; ++i) {
        const uint64_t at = extent.at + i;
        const uint32_t side = i < 4 ? extent.coded.x : extent.coded.y;
        if (at >= offset && at < offset + copy.size())
          copy[at - offset] = char(side >> 8 * (3 - i % 4));
      }
    }
    *out = {reinterpret_cast<const uint8_t*>(copy.data()), copy.size()};
    return AVIF_RESULT_OK;
  }

  std::string_view bytes_;
  std::vector<HeifPrimary::TurnedExtent> extents_;
  /// Of the ranges that a size box touches.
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
  ReaderWithExtents reader(bytes, primary.turnedExtents);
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
