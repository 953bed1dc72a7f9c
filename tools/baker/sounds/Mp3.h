#pragma once

#include "baker/sounds/Synthesiser.h"

namespace baker {

/// The first frame records the encoder's padding, so that a decoder gives back exactly as many
/// samples as went in and a loop has no gap. Throws when the encoder fails.
std::string EncodeMp3(const Stereo& sound);

}  // namespace baker
