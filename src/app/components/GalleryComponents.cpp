#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterGalleryComponents() { engine::RegisterComponents<>(); }
