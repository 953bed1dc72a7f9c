/*
 * Interpolates the node between two world positions: StartMove sets the ends, and Update advances
 * the fraction in each frame until it reaches 1.
 */
#include "dressup/posing/PercentMoveComponent.h"

#include <algorithm>

#include "engine/scene/Scene.h"

void PercentMoveComponent::StartMove(engine::Vec3 pos, float speed) {
  startPos = GetNode()->Position();
  targetPos = pos;
  mPercent = 0;
  mSpeed = speed;
  bMove = true;
}

void PercentMoveComponent::Update() {
  if (!bMove) return;
  // At speed 2, a frame of 0.1 seconds adds 0.2. The cap makes the last step land exactly on the
  // target.
  mPercent = std::min(mPercent + engine::Scene::Current().DeltaTime() * mSpeed, 1.f);
  GetNode()->SetPosition(glm::mix(startPos, targetPos, mPercent));
  bMove = mPercent < 1;
}
