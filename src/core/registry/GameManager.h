#pragma once

#include "engine/scene/Component.h"

/// Starts the game when it is created. The start scene carries it on "Canvas".
class GameManager : public engine::Component {
 protected:
  void OnCreate() override;
};
