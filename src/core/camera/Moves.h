#pragma once

#include "engine/base/Math.h"

namespace engine {
class Node;
}

// Each tweens the node over `seconds`, or sets it at once when that is 0 or less.
void MoveNodeTo(engine::Node* node, engine::Vec3 worldPosition, float seconds);
void TurnNodeTo(engine::Node* node, engine::Vec3 worldEuler, float seconds);
void ScaleNodeTo(engine::Node* node, engine::Vec3 localScale, float seconds);
