#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace CLI {
class App;
}

namespace engine {

struct LaunchOptions {
  /// Empty for the application's folder among the user's data.
  std::filesystem::path dataFolder;
  /// Empty for "assets" beside the program.
  std::filesystem::path assetFolder;
  IVec2 screenSize{720, 1280};
  /// Names and values, in the order given; the game decides what they mean.
  std::vector<std::pair<std::string, std::string>> settings;
  /// Off screen and silent; see `DeviceProfile::unattended`.
  bool unattended = false;
};

/// Reads --data, --assets, --size and --set into `options`, and whatever `addOptions` declares.
/// False when the help was asked for and has been printed. Throws `LaunchError` at a bad option.
bool ReadCommandLine(int argc, const char* const* argv, const std::string& description,
                     LaunchOptions& options, const std::function<void(CLI::App&)>& addOptions = {});

}  // namespace engine
