#pragma once

#include "baker/common/Bake.h"

namespace baker {

/// Plays every score directly under content/sounds/ on instruments/Instruments.yaml, into
/// Sources/Sound/Name.mp3.
void BakeSounds(const Folders& folders);

}  // namespace baker
