#include "engine/publisher/Publisher.h"

#include "engine/scene/Scene.h"

namespace engine {

Publisher& Publisher::Get() { return Scene::Current().Service<Publisher>(); }

}  // namespace engine
