/*
 * Finds the user's folders from environment variables, falling back to the conventional places
 * under the home folder, and the program's own from /proc.
 */
#include "engine/device/Folders.h"

#include <cstdlib>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path FolderFromEnvironment(const char* variable, const fs::path& otherwise) {
  const char* value = std::getenv(variable);
  // A relative, empty or unset value counts as absent.
  return value && *value == '/' ? fs::path(value) : otherwise;
}

fs::path Home() { return FolderFromEnvironment("HOME", "."); }

}  // namespace

fs::path UserDataFolder() {
  return FolderFromEnvironment("XDG_DATA_HOME", Home() / ".local/share");
}

fs::path UserPicturesFolder() {
  constexpr std::string_view kStart = "XDG_PICTURES_DIR=\"";
  const fs::path settings = FolderFromEnvironment("XDG_CONFIG_HOME", Home() / ".config");
  for (const std::string& line : Split(ReadFile(settings / "user-dirs.dirs").value_or(""), '\n')) {
    if (!line.starts_with(kStart)) continue;
    // The value ends at the next quote: `XDG_PICTURES_DIR="$HOME/Pics"` gives `$HOME/Pics`, which
    // becomes `/home/me/Pics` when the home is `/home/me`.
    const std::string value = Split(line.substr(kStart.size()), '"').front();
    if (!value.empty()) return ReplaceAll(value, "$HOME", Home().string());
  }
  return Home() / "Pictures";
}

fs::path ProgramFolder() {
  // A link that cannot be read gives an empty path.
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

}  // namespace engine
