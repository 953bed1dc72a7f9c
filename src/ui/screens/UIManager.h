#pragma once

#include "core/registry/Singleton.h"
#include "engine/scene/Node.h"

class UIManager : public Singleton<UIManager> {
 public:
  /// "Canvas/UIParent", once the game is initialised: for UI that belongs to no screen.
  engine::Handle<engine::Node> UIParent;
};
