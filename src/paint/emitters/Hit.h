#pragma once

#include "engine/scene/Component.h"

/// On the root of an emitter template: registers the emitters below it with MyHitManager.
class Hit : public engine::Component {
 protected:
  void OnCreate() override;
};
