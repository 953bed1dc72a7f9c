/*
 * Works out a project's folders from its data path and lists the files of its "Runtime" folders.
 * The constructor brings the path into one form, on which ProjectRoot() and the listings rely.
 */
#include "authoring/KelmApplication.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/Strings.h"

namespace fs = std::filesystem;

namespace KelmFramework {

// "C:\Game\Assets\" becomes "C:/Game/Assets"; a slash left at the end would hide the "/Assets"
// suffix from ProjectRoot().
KelmApplication::KelmApplication(std::string_view dataPath)
    : dataPath_(engine::ReplaceAll(dataPath, "\\", "/")) {
  while (dataPath_.ends_with('/')) dataPath_.pop_back();
}

std::string KelmApplication::ProjectRoot() const {
  // The slash belongs to the suffix, so "/work/MyAssets" is not cut, while "/work/Game/Assets"
  // gives "/work/Game".
  constexpr std::string_view kDataFolder = "/Assets";
  if (!dataPath_.ends_with(kDataFolder)) return dataPath_;
  return dataPath_.substr(0, dataPath_.size() - kDataFolder.size());
}

std::vector<std::string> KelmApplication::GetAllRuntimeDirects() const {
  std::vector<std::string> folders;
  for (const auto& entry : fs::directory_iterator(dataPath_)) {
    const fs::path runtime = entry.path() / "Runtime";
    // Also false when the entry is a plain file, so those need no test of their own.
    if (fs::is_directory(runtime)) {
      folders.push_back(runtime.lexically_relative(ProjectRoot()).generic_string());
    }
  }
  // Directory iteration has no defined order.
  std::ranges::sort(folders);
  return folders;
}

std::vector<std::string> KelmApplication::GetAllAssetsPath() const {
  const fs::path root = ProjectRoot();
  std::vector<std::string> files;
  for (const std::string& folder : GetAllRuntimeDirects()) {
    // The folders are relative to the root and must be joined to it again; otherwise the current
    // directory would decide what is read.
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      std::string file = entry.path().lexically_relative(root).generic_string();
      if (entry.is_regular_file() && !file.ends_with(".meta")) files.push_back(std::move(file));
    }
  }
  std::ranges::sort(files);
  return files;
}

std::string KelmApplication::GetPlatformPath(Platform platform) {
  switch (platform) {
    // The Mac and Windows editors and players share the Android folder; both Linux platforms get
    // an empty name.
    case Platform::AndroidPlayer:
    case Platform::MacEditor:
    case Platform::MacPlayer:
    case Platform::WindowsEditor:
    case Platform::WindowsPlayer:
      return "Android";
    case Platform::IPhonePlayer:
      return "iOS";
    default:
      return "";
  }
}

}  // namespace KelmFramework
