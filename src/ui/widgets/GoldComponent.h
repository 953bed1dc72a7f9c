#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// Shows the player's gold in its child "Text" while it is enabled.
class GoldComponent : public engine::Component {
 public:
  engine::Handle<engine::Text> GoldText;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void GoldChange();
};
