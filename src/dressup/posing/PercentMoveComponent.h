#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// Moves its node through the world in a straight line.
class PercentMoveComponent : public engine::Component {
 public:
  /// From where the node is now; the move lasts 1 / `speed` seconds.
  void StartMove(engine::Vec3 pos, float speed);
  void Stop() { bMove = false; }

 protected:
  void Update() override;

 private:
  engine::Vec3 startPos{0};
  engine::Vec3 targetPos{0};
  float mPercent = 1;
  float mSpeed = 1;
  bool bMove = false;
};
