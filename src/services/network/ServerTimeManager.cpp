#include "services/network/ServerTimeManager.h"

#include "core/timers/TimerManager.h"
#include "engine/scene/Scene.h"

void ServerTimeManager::Init() {
  SC::GetC<TimerManager>()->AddFrameCallback({this, &ServerTimeManager::Update});
}

void ServerTimeManager::SetServerTime(int64_t time) {
  sfServerTime = time;
  sfStartTime = engine::Scene::Current().UnscaledTime();
}

void ServerTimeManager::Update() {
  sfServerTimeNow = sfServerTime + int64_t(engine::Scene::Current().UnscaledTime() - sfStartTime);
}
