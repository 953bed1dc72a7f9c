#pragma once

#include <libheif/heif.h>

#include <array>
#include <optional>
#include <span>

#include "engine/base/Bitmap.h"

namespace engine::gallery {

/// A decoded HEIC or AVIF picture in whatever planes libheif hands back, turned into straight
/// (not premultiplied) 8-bit RGBA one row at a time, as libheif's own conversion to interleaved
/// RGBA would, so that no whole RGBA copy need exist. Borrows `image`, which must outlive it.
class HeifRows {
 public:
  /// Null for planes of a kind it does not know. The matrix and range come from `image`'s own nclx
  /// profile, else they are BT.601 at full range, as libheif's conversion takes them.
  static std::optional<HeifRows> Of(const heif_image* image);

  IVec2 Size() const { return size_; }
  /// Row `y`, counting from the top, into `row` of `Size().x` pixels.
  void Row(int y, std::span<Color32> row) const;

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

    int Sample(int x, int y) const;
  };
  enum class Kind { Rgb, YCbCr, YCgCo, Grey };

  HeifRows() = default;

  Kind kind_ = Kind::Rgb;
  IVec2 size_{0};
  /// R, G, B or Y, Cb, Cr, then alpha, which may be absent.
  std::array<std::optional<Plane>, 4> planes_;
  bool premultiplied_ = false;
  bool fullRange_ = true;
  /// Of Cr to red, Cb and Cr to green, Cb to blue.
  float crToR_ = 0, cbToG_ = 0, crToG_ = 0, cbToB_ = 0;
};

}  // namespace engine::gallery
