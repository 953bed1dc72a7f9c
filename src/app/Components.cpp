/*
 * Registers the engine's component types and then the game's, folder by folder. This has to happen
 * before a template that uses them is instantiated.
 */
#include "app/Components.h"

#include "engine/EngineComponents.h"

void RegisterAllComponents() {
  engine::RegisterEngineComponents();
  RegisterCoreComponents();
  RegisterUiComponents();
  RegisterFlowComponents();
  RegisterDressupComponents();
  RegisterPaintComponents();
  RegisterGalleryComponents();
  RegisterServicesComponents();
  RegisterDebugComponents();
}
