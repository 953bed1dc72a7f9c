#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterDressupComponents() { engine::RegisterComponents<>(); }
