#pragma once

#include "engine/scene/Component.h"

/// Shows its child "Hot" while there is a design that the player has not looked at.
class HasNewPhoto : public engine::Component {
 protected:
  void OnStart() override;

 private:
  void Refresh();
};
