/*
 * Passes the scene's frame time to TimerManager once per update.
 */
#include "core/timers/TimerComponent.h"

#include "core/timers/TimerManager.h"
#include "engine/scene/Scene.h"

void TimerComponent::Update() {
  SC::GetC<TimerManager>()->AddTime(engine::Scene::Current().DeltaTime());
}
