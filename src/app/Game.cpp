/*
 * Brings the game up to its start scene: component types first, then settings and their overrides,
 * and only then the scene that relies on them. The failures checked here end in a LaunchError.
 */
#include "app/Game.h"

#include "app/Components.h"
#include "core/assets/ImageSetting.h"
#include "core/config/GameSetting.h"
#include "core/config/Overrides.h"
#include "engine/assets/AssetFolder.h"
#include "engine/base/Files.h"
#include "engine/device/LaunchError.h"
#include "engine/device/Memory.h"
#include "engine/scene/Template.h"

using engine::LaunchError;

Game::Game(const engine::LaunchOptions& options) {
  // 96 shifted by 20 bits is 96 MiB.
  engine::WarmHeap(size_t(96) << 20);
  RegisterAllComponents();
  // Done before the first Ins(), so that overrides from an earlier Game in the same process do not
  // linger.
  settings::UnloadAll();
  if (!GameSetting::Ins() || !ImageSetting::Ins()) {
    throw LaunchError("the settings are missing from " + engine::AssetFolder().string());
  }
  for (const auto& [name, value] : options.settings) {
    if (const auto fault = settings::Override(name, value)) throw LaunchError("--set " + *fault);
  }

  const auto file = engine::ResolveAddress("Resources/Scenes/Main.json");
  // An unreadable file becomes empty text, and with exceptions turned off bad text parses to a
  // value that is no object, so both end in the error below.
  auto scene = engine::Json::parse(engine::ReadFile(file).value_or(""), nullptr, false);
  if (!scene.is_object() || !engine::Template(std::move(scene)).InstantiateAsScene()) {
    throw LaunchError("cannot open the start scene " + file.string());
  }
}
