#pragma once

#include "baker/common/Bake.h"

namespace baker {

/// Draws every SVG under content/art/. Those under art/streamed/ keep their path, below Image/;
/// all others are found by their bare name, which must be unique. Then draws the icons that
/// art/frames/ derives from table rows, and the contact sheets.
void BakePictures(const Folders& folders);

}  // namespace baker
