#pragma once

#include <filesystem>

#include "engine/base/Math.h"

// The device that the game runs on, as the application has set it up.
namespace engine {

struct DeviceProfile {
  /// In pixels. It stays the same when a window is resized: the picture is scaled to fit.
  IVec2 screenSize{720, 1280};
  /// Where the player's data is kept.
  std::filesystem::path dataFolder;
  /// No player is present: the gallery and shared pictures stay inside the data folder, and no
  /// other program is started.
  bool unattended = true;
};

const DeviceProfile& Device();
void SetDevice(DeviceProfile profile);

inline IVec2 ScreenSize() { return Device().screenSize; }
inline const std::filesystem::path& DataFolder() { return Device().dataFolder; }

/// One short buzz, where the device can.
void Vibrate();

}  // namespace engine
