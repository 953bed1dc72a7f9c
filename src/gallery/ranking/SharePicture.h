#pragma once

#include "engine/base/Bitmap.h"

/// Where a photo and an icon lie on the share background, in pixels from its bottom left.
struct ShareLayout {
  /// Of a larger photo, only the top centre is used.
  engine::IVec2 largestBand{0};
  /// The band is centred horizontally.
  int bandY = 0;
  engine::IVec2 iconCorner{0};
};

/// The picture that is shared, as large as `background`, to which all else is clipped. The icon,
/// which may be empty, is cut out along its alpha rather than blended.
engine::Bitmap ComposeSharePicture(engine::Bitmap background, const engine::Bitmap& photo,
                                   const engine::Bitmap& icon, const ShareLayout& layout);
