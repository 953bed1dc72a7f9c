#pragma once

namespace engine {

/// Makes the engine's own components, and models, known to templates.
void RegisterEngineComponents();

}  // namespace engine
