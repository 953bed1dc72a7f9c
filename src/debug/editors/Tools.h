#pragma once

#include "engine/scene/Component.h"

namespace KelmGM {

/// The brush sliders. Each shows its value in its child "Text"; no brush reads them.
class Tools : public engine::Component {
 protected:
  void OnCreate() override;
};

}  // namespace KelmGM
