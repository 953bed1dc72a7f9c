#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterFlowComponents() { engine::RegisterComponents<>(); }
