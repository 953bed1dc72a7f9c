#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Bitmap.h"

namespace engine::gallery {

/// What the boxes of a HEIF file (HEIC, AVIF) say of its primary item, read by hand from untrusted
/// bytes before libheif or libavif reads them: libheif 1.15 allocates a grid's or overlay's whole
/// canvas as its own data claims it, before it decodes a tile, and offers no call that reads that
/// claim.
struct HeifPrimary {
  /// Its four-character type, such as "hvc1", "av01", "grid" or "iovl"; empty when the boxes do
  /// not say.
  std::string type;
  /// The output size that a grid or an overlay claims; absent for other types, and for a grid or
  /// overlay whose data cannot be read.
  std::optional<IVec2> canvas;
  /// Whether libheif or libavif may be given the file: each grid and overlay in it claims no more
  /// than the 64 MP bound, and each item that a derived picture is made of is a picture of the
  /// file.
  bool sound = true;
  /// Whether the file holds a track ('moov'), as a sequence of pictures does.
  bool track = false;

  /// A size box ('ispe') of an AV1 item that gives the item's coded size turned a quarter, as
  /// libheif 1.15 writes a turned picture.
  struct TurnedExtent {
    /// Of the box's width and height, 4 bytes each, from the start of the file.
    size_t at = 0;
    /// As the item's sequence header gives it.
    IVec2 coded{0};
  };
  std::vector<TurnedExtent> turnedExtents;
};

HeifPrimary ReadHeifPrimary(std::string_view file);

/// The frame size of the first sequence header among the AV1 OBUs of `data`, as its largest frame
/// width and height give it; absent when there is none that can be read.
std::optional<IVec2> Av1CodedSize(std::string_view data);

}  // namespace engine::gallery
