#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterUiComponents() { engine::RegisterComponents<>(); }
