#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterServicesComponents() { engine::RegisterComponents<>(); }
