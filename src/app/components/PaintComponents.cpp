#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterPaintComponents() { engine::RegisterComponents<>(); }
