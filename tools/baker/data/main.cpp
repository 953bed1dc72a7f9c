#include "app/Components.h"
#include "baker/data/Messages.h"
#include "baker/data/References.h"
#include "baker/data/Tables.h"
#include "baker/data/Templates.h"
#include "engine/assets/AssetFolder.h"
#include "engine/scene/Scene.h"

namespace {

void BakeData(const baker::Folders& folders) {
  // All of this takes a moment to make, so starting clean is the simplest way to leave nothing
  // stale.
  for (const char* owned :
       {"Config", "sources", "Resources/Setting", "Resources/Scenes", "Resources/SpriteAtlas"}) {
    std::filesystem::remove_all(folders.Assets() / owned);
  }
  engine::SetAssetFolder(folders.Assets());
  RegisterAllComponents();
  engine::Scene scene;

  baker::Faults faults;
  baker::BakeTables(folders, faults);
  baker::BakeMessages(folders, faults);
  baker::BakeTemplates(folders, faults);
  baker::CheckReferences(folders, faults);
  faults.ThrowIfAny();
}

}  // namespace

int main(int argc, char** argv) { return baker::RunStep(argc, argv, BakeData); }
