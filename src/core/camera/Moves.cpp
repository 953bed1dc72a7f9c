/*
 * Puts the choice between setting a node and tweening it behind one time argument. Nothing here
 * calls KillTweens, so a caller that interrupts a move does so first, as CcameraManager::SetCamera
 * does.
 */
#include "core/camera/Moves.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

void MoveNodeTo(engine::Node* node, engine::Vec3 worldPosition, float seconds) {
  if (seconds <= 0) return node->SetPosition(worldPosition);
  engine::TweenPosition(node, worldPosition, seconds);
}

void TurnNodeTo(engine::Node* node, engine::Vec3 worldEuler, float seconds) {
  if (seconds <= 0) return node->SetEuler(worldEuler);
  engine::TweenRotation(node, worldEuler, seconds);
}

void ScaleNodeTo(engine::Node* node, engine::Vec3 localScale, float seconds) {
  if (seconds <= 0) return node->SetLocalScale(localScale);
  engine::TweenScale(node, localScale, seconds);
}
