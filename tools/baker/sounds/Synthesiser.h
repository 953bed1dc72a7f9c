#pragma once

#include <array>

#include "baker/sounds/Score.h"

namespace baker {

constexpr int kSampleRate = 44100;

/// The left and right channels, equally long, with samples from -1 to 1.
using Stereo = std::array<std::vector<float>, 2>;

/// The same score always gives the same samples.
Stereo Synthesise(const Score& score);

}  // namespace baker
