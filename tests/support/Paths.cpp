/*
 * Hands out the folders fixed at build time, and temporary folders that live as long as their
 * object.
 */
#include "support/Paths.h"

#include <cstdlib>
#include <fstream>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

fs::path SourceFolder() { return SOURCE_DIR; }
fs::path BuildFolder() { return BUILD_DIR; }
fs::path BakedAssets() { return ASSETS_DIR; }

TempFolder::TempFolder() {
  std::string pattern = fs::temp_directory_path() / "fabrimo-XXXXXX";
  // mkdtemp replaces the X's within the string itself, so path_ may be set only afterwards.
  engine::Require(mkdtemp(pattern.data()), "no temporary folder can be made");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal cannot throw out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path TempFolder::Write(const fs::path& name, std::string_view bytes) const {
  const fs::path file = path_ / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}
