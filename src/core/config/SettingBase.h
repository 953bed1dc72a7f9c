#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/TypeName.h"

namespace engine {
class Fields;
}

namespace settings {

/// Reads Resources/Setting/Android/NAME.json, or else Resources/Setting/NAME.json, into the fields
/// that `describe` declares. False when there is neither; a faulty one is logged.
bool Read(std::string_view name, const std::function<void(engine::Fields&)>& describe);

/// Has `unload` called by the next UnloadAll.
void OnUnloadAll(void (*unload)());
/// Forgets every settings object and override; it happens by itself when the game ends.
void UnloadAll();

}  // namespace settings

/// The base of a settings object, which content/settings/<Class>.yaml fills through the class's
/// `void Describe(engine::Fields&)`. A change to one lasts for the run and is never saved.
template <class T>
class SettingBase {
 public:
  /// Null, and tried again next time, when the object has no file.
  static T* Ins() { return Instance ? Instance.get() : Load(engine::TypeName<T>()); }

  static T* Load(std::string_view fileName) {
    Instance = std::make_unique<T>();
    if (settings::Read(fileName, [](engine::Fields& fields) { Instance->Describe(fields); })) {
      settings::OnUnloadAll(&Unload);
    } else {
      Unload();
    }
    return Instance.get();
  }
  /// After either, the next Ins loads the object again.
  static void Unload() { Instance.reset(); }
  static void Reload() { Unload(); }

 private:
  static inline std::unique_ptr<T> Instance;
};
