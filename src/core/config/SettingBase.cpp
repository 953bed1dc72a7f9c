/*
 * Reads settings files into described fields and keeps the functions that UnloadAll calls to
 * forget what was loaded.
 */
#include "core/config/SettingBase.h"

#include <set>

#include "engine/assets/BuiltIn.h"
#include "engine/scene/Fields.h"

namespace settings {
namespace {

// Being a set, it holds a function once however often its object is loaded.
std::set<void (*)()> unloaders;

struct Describer {
  void Describe(engine::Fields& fields) const { describe(fields); }
  const std::function<void(engine::Fields&)>& describe;
};

}  // namespace

bool Read(std::string_view name, const std::function<void(engine::Fields&)>& describe) {
  const Describer object{describe};
  const engine::Fields fields(object);
  return engine::ReadBuiltInFields(fmt::format("Setting/Android/{}", name), fields) ||
         engine::ReadBuiltInFields(fmt::format("Setting/{}", name), fields);
}

void OnUnloadAll(void (*unload)()) { unloaders.insert(unload); }

void UnloadAll() {
  // The set is emptied before the first call, so a function registered during the walk waits for
  // the next UnloadAll.
  for (const auto unload : std::exchange(unloaders, {})) unload();
}

}  // namespace settings
