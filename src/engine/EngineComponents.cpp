#include "engine/EngineComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

void RegisterDrawing() { RegisterComponents<>(); }

void RegisterMotion() { RegisterComponents<>(); }

void RegisterUi() { RegisterComponents<>(); }

}  // namespace

void RegisterEngineComponents() {
  RegisterDrawing();
  RegisterMotion();
  RegisterUi();
}

}  // namespace engine
