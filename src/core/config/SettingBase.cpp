#include "core/config/SettingBase.h"

#include <set>

#include "engine/assets/AssetFolder.h"
#include "engine/base/Files.h"
#include "engine/scene/Fields.h"

namespace settings {
namespace {

std::set<void (*)()> unloaders;

struct Describer {
  void Describe(engine::Fields& fields) const { describe(fields); }
  const std::function<void(engine::Fields&)>& describe;
};

}  // namespace

bool Read(std::string_view name, const std::function<void(engine::Fields&)>& describe) {
  for (const char* folder : {"Resources/Setting/Android", "Resources/Setting"}) {
    const auto path = engine::AssetFolder() / folder / (std::string(name) + ".json");
    const auto text = engine::ReadFile(path);
    if (!text) continue;
    try {
      const Describer object{describe};
      engine::Fields(object).Read(engine::Json::parse(*text, nullptr, false));
      return true;
    } catch (const engine::FieldError& error) {
      engine::LogError("{}: {}", path.string(), error.what());
      return false;
    }
  }
  return false;
}

void OnUnloadAll(void (*unload)()) { unloaders.insert(unload); }

void UnloadAll() {
  for (const auto unload : std::exchange(unloaders, {})) unload();
}

}  // namespace settings
