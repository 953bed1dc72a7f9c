#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "baker/models/rig/Pose.h"

namespace baker {

/// An animation, sampled evenly. A loop ends on its first pose.
struct Clip {
  static constexpr float kFrameRate = 30;

  std::string name;
  bool loop = false;
  std::vector<Pose> frames;

  /// The nearest frame; the last one beyond the end.
  const Pose& At(float seconds) const;
};

/// Reads the clips, whose keys build on the named stances of the other file.
std::vector<Clip> LoadClips(const std::filesystem::path& clipsFile,
                            const std::filesystem::path& stancesFile);

}  // namespace baker
