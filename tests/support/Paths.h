#pragma once

#include <filesystem>

std::filesystem::path SourceFolder();
/// Where the programs under test lie.
std::filesystem::path BuildFolder();
std::filesystem::path BakedAssets();

/// A new empty folder that is removed, with all in it, when this object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }
  /// Creates the file's folders too; answers with its full path.
  std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};
