/*
 * Holds the managers and start-up state in a scene service, so they end with the scene. Init
 * stores the component first, then creates the managers, because the screen and the tables are
 * reached through GetC.
 */
#include "core/registry/SC.h"

#include <vector>

#include "core/config/ConfigManager.h"
#include "core/config/SettingBase.h"
#include "core/helpers/Helper.h"
#include "core/registry/GameManager.h"
#include "core/registry/Managers.h"
#include "engine/scene/Scene.h"
#include "ui/screens/GUIManager.h"

namespace {

/// A service of the scene, so that nothing of one run is left for the next in the same process.
struct Registry {
  struct Entry {
    std::shared_ptr<SingletonBase> manager;
    void (*unregister)();
  };

  // Goes from the newest entry to the oldest. Each turn clears the `registered` pointer before
  // pop_back drops the registry's reference, so GetC answers null instead of pointing at a
  // destroyed manager.
  ~Registry() {
    for (; !entries.empty(); entries.pop_back()) entries.back().unregister();
    settings::UnloadAll();
    Helper::GMSkinStr.clear();
  }

  std::vector<Entry> entries;
  engine::Handle<GameManager> gameManager;
  bool buttonsBlocked = false;
};

Registry& TheRegistry() { return engine::Scene::Current().Service<Registry>(); }

}  // namespace

void SC::Init(GameManager* gameManager) {
  TheRegistry().gameManager = gameManager;
  CreateCoreManagers();
  GetC<GUIManager>()->ShowGUIBase("LoadingGUI");
  GetC<ConfigManager>()->LoadConfig();
}

GameManager* SC::GetGameManager() { return TheRegistry().gameManager; }

void SC::BtnInteractable(bool interactable) { TheRegistry().buttonsBlocked = interactable; }

bool SC::BtnIsInteractable() { return TheRegistry().buttonsBlocked; }

void SC::Keep(std::shared_ptr<SingletonBase> manager, void (*unregister)()) {
  TheRegistry().entries.push_back({std::move(manager), unregister});
}
