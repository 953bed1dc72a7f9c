/*
 * Holds what the bake's jobs share; the figure waits in a deferred future, which the first get()
 * runs on the calling thread while others wait for it.
 */
#include "baker/models/Studio.h"

namespace baker {

// The deferred call keeps this, so the Studio must stay at its address until the figure is built.
Studio::Studio(const Folders& folders)
    : folders(folders),
      ledger(folders, "models"),
      wardrobe(folders.content),
      figure_(std::async(std::launch::deferred, [this] { return Figure(Source("figure")); })) {}

Path Studio::ModelFile(const std::string& kind, const std::string& name) const {
  return folders.Assets() / "Models" / kind / (name + ".glb");
}

std::vector<Path> Studio::FigureInputs(std::initializer_list<std::string> others) const {
  std::vector<std::string> names = others;
  names.push_back("figure");
  std::vector<Path> inputs;
  for (const std::string& name : names) {
    for (const char* extension : {".yaml", ".svg"}) {
      for (const Path& file : ListFiles(Source(name), extension)) inputs.push_back(file);
    }
  }
  return inputs;
}

}  // namespace baker
