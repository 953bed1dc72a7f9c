/*
 * Names the game's own layers and registers the core component types. Templates find layers by
 * these names, so a changed string has to be changed in the scene data as well.
 */
#include "app/Components.h"
#include "core/language/FontList.h"
#include "core/registry/GameManager.h"
#include "core/timers/TimerComponent.h"
#include "core/types/GameLayers.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"

void RegisterCoreComponents() {
  engine::NameLayer(kMapLayer, "Map");
  engine::NameLayer(kUiMaskLayer, "UIMask");
  engine::NameLayer(kClosetLayer, "Closet");
  engine::NameLayer(kClothLayer, "Cloth");
  engine::NameLayer(kLaceLayer, "Lace");
  engine::RegisterComponents<FontList, GameManager, TimerComponent>();
}
