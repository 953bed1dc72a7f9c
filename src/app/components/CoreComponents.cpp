#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterCoreComponents() { engine::RegisterComponents<>(); }
