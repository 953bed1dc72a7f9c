#pragma once

#include "engine/scene/Component.h"

/// Feeds each frame's time to TimerManager. The start scene holds the only one.
class TimerComponent : public engine::Component {
 protected:
  void Update() override;
};
