/*
 * Keeps one process-wide table from layer name to layer number.
 */
#include "engine/scene/Layers.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, int, std::less<>>& Layers() {
  // Built on first use, so it is ready even for calls made while other statics are being
  // initialised.
  static std::map<std::string, int, std::less<>> layers{{"Default", kDefaultLayer},
                                                        {"UI", kUiLayer}};
  return layers;
}

}  // namespace

// A known name moves to the new layer, and one layer may have several names.
void NameLayer(int layer, std::string name) { Layers()[std::move(name)] = layer; }

std::optional<int> LayerNamed(std::string_view name) {
  const auto found = Layers().find(name);
  return found == Layers().end() ? std::nullopt : std::optional(found->second);
}

}  // namespace engine
