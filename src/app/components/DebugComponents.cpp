#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterDebugComponents() { engine::RegisterComponents<>(); }
