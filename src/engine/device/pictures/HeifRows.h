#pragma once

#include <avif/avif.h>
#include <libheif/heif.h>

#include <array>
#include <optional>
#include <span>

#include "engine/base/Bitmap.h"

namespace engine::gallery {

/// A decoded HEIC or AVIF picture in whatever planes libheif or libavif hands back, turned into
/// straight (not premultiplied) 8-bit RGBA one row at a time, as that library's own conversion to
/// interleaved RGBA would, so that no whole RGBA copy need exist. Borrows the image, which must
/// outlive it.
class HeifRows {
 public:
  /// Null for planes of a kind it does not know. The matrix and range come from `image`'s own nclx
  /// profile, else they are BT.601 at full range, as libheif's conversion takes them.
  static std::optional<HeifRows> Of(const heif_image* image);
  /// The rectangle `shown` of the coded picture, which must lie within it. The matrix, primaries
  /// and range are the image's own, as libavif's conversion takes them; monochrome is grey at
  /// the image's range.
  static std::optional<HeifRows> Of(const avifImage* image, const avifCropRect& shown);

  IVec2 Size() const { return size_; }
  /// Row `y`, counting from the top, into `row` of `Size().x` pixels.
  void Row(int y, std::span<Color32> row) const;
  /// At least `Fitted` on each side, read a row at a time.
  Bitmap Reduced(int maxSide) const;

 private:
  struct Plane {
    const uint8_t* start = nullptr;
    int stride = 0;
    /// 8 or 16 bits of storage a sample; a sample runs from 0 to `most`.
    bool wide = false;
    int most = 255;
    /// log2 of the subsampling, x and y.
    IVec2 shift{0};
    /// Where an interleaved plane keeps this channel, and how many channels it holds.
    int lane = 0, lanes = 1;
    /// Of interleaved planes of more than 8 bits; planar ones are in the machine's order.
    bool bigEndian = false;

    /// At `x` of the coded picture, in `row`, which holds the samples of its row.
    int Sample(const uint8_t* row, int x) const;
  };
  enum class Kind { Rgb, YCbCr, YCgCo, Grey };

  HeifRows() = default;
  /// The factors of Cr and Cb from the weights of red and blue in luma.
  void SetWeights(Vec2 redAndBlue);
  /// Whether every plane holds 8-bit samples alone, and unless `subsampled`, one a pixel.
  bool Narrow(bool subsampled) const;

  Kind kind_ = Kind::Rgb;
  /// Of the coded picture, where the shown rectangle starts.
  IVec2 origin_{0};
  IVec2 size_{0};
  /// R, G, B or Y, Cb, Cr, then alpha, which may be absent. Grey has its luma in the first three.
  std::array<std::optional<Plane>, 4> planes_;
  bool premultiplied_ = false;
  /// In steps of an 8-bit sample: luma becomes (luma - lumaOffset_) * lumaScale_, and chroma its
  /// distance from chromaMiddle_ times chromaScale_. Full range is 0 and 1 for each.
  float lumaOffset_ = 0, lumaScale_ = 1, chromaMiddle_ = 128, chromaScale_ = 1;
  /// Of Cr to red, Cb and Cr to green, Cb to blue.
  float crToR_ = 0, cbToG_ = 0, crToG_ = 0, cbToB_ = 0;
};

}  // namespace engine::gallery
