#pragma once

#include <filesystem>

namespace engine {

/// Keeps other launches out of a data folder for as long as it lives, or the process does.
class FolderLock {
 public:
  /// Creates the folder. Throws `LaunchError` when it is in use or cannot be created.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_;
};

}  // namespace engine
