#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

using Path = std::filesystem::path;

/// A mistake in content/. It ends the bake with "place: problem".
class ContentError : public std::runtime_error {
 public:
  ContentError(const std::string& place, const std::string& problem)
      : std::runtime_error(place + ": " + problem) {}
};

struct Folders {
  Path content;
  Path build;

  Path Assets() const { return build / "assets"; }
  /// Where the game finds a picture by its bare name.
  Path Image(const std::string& name) const {
    return Assets() / "Resources/Images" / (name + ".png");
  }
  Path Sheet(const std::string& name) const { return build / "sheets" / (name + ".png"); }
};

/// The body of a step's main(): reads the two folders from the command line, runs `step` and turns
/// what it throws into one line and a failing exit code.
int RunStep(int argc, char** argv, const std::function<void(const Folders&)>& step);

/// Every file below `folder` with that extension (".svg"), sorted; none when there is no folder.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension);

/// These throw when they fail. Writing creates the folder.
std::string ReadText(const Path& file);
void WriteBytes(const Path& file, std::string_view bytes);

/// Calls `body` with 0 to count - 1 on all cores, and rethrows the first thing it throws.
void ParallelFor(size_t count, const std::function<void(size_t)>& body);

}  // namespace baker
