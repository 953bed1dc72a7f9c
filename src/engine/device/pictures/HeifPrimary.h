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

  bool IsDerived() const { return type == "grid" || type == "iovl"; }
};

HeifPrimary ReadHeifPrimary(std::string_view file);

}  // namespace engine::gallery
