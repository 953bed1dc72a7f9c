#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace KelmFramework {

enum class Platform {
  AndroidPlayer,
  IPhonePlayer,
  MacEditor,
  MacPlayer,
  WindowsEditor,
  WindowsPlayer,
  LinuxEditor,
  LinuxPlayer,
};

/// The paths of a project whose data lies in its folder "Assets". All are written with "/".
class KelmApplication {
 public:
  explicit KelmApplication(std::string_view dataPath);

  std::string ProjectRoot() const;
  std::string Library() const { return ProjectRoot() + "/Library"; }
  std::string Package() const { return ProjectRoot() + "/Package"; }

  /// The "Runtime" folder of each top-level data folder that has one, from the project's root and
  /// in alphabetical order.
  std::vector<std::string> GetAllRuntimeDirects() const;
  /// Likewise every file in and below those, except the ".meta" files.
  std::vector<std::string> GetAllAssetsPath() const;

  /// The folder of a platform's assets; empty for a platform without one.
  static std::string GetPlatformPath(Platform platform);

 private:
  std::string dataPath_;
};

}  // namespace KelmFramework
