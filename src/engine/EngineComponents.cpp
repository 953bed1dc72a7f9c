#include "engine/EngineComponents.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

void RegisterDrawing() { RegisterComponents<>(); }

void RegisterMotion() { RegisterComponents<Animator, AudioSource>(); }

void RegisterUi() { RegisterComponents<>(); }

}  // namespace

void RegisterEngineComponents() {
  RegisterDrawing();
  RegisterMotion();
  RegisterUi();
}

}  // namespace engine
