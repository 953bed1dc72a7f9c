#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Bitmap.h"

namespace engine::gallery {

/// What the boxes of a HEIF file (HEIC, AVIF) say of its primary item, read by hand from untrusted
/// bytes before libheif reads them: libheif 1.15 allocates a grid's or overlay's whole canvas as
/// its own data claims it, before it decodes a tile, and offers no call that reads that claim.
struct HeifPrimary {
  /// Its four-character type, such as "hvc1", "av01", "grid" or "iovl"; empty when the boxes do
  /// not say.
  std::string type;
  /// The output size that a grid or an overlay claims; absent for other types, and for a grid or
  /// overlay whose data cannot be read.
  std::optional<IVec2> canvas;
  /// Whether libheif may be given the file: each grid and overlay in it claims no more than the
  /// 64 MP bound, and each item that a derived picture is made of is a picture of the file.
  bool sound = true;
};

HeifPrimary ReadHeifPrimary(std::string_view file);

}  // namespace engine::gallery
