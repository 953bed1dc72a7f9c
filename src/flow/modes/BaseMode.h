#pragma once

#include <string>

#include "engine/base/Handle.h"
#include "engine/base/Json.h"

/// How one game mode answers the events of GameModeManager, which alone calls these hooks.
class BaseMode : public engine::Tracked {
 public:
  virtual ~BaseMode() = default;

  /// Once, when `config` has arrived.
  virtual void Init() {}
  virtual void Enter() {}
  virtual void Exit() {}

  virtual void Ready() {}
  virtual void Start() {}
  virtual void Restart() {}
  virtual void Pause() {}
  virtual void Continue() {}
  virtual void Interrupt() {}
  virtual void Update(float /*dt*/) {}

  virtual void OneStepStart() {}
  virtual void OneStepOver() {}
  virtual void LastStep() {}

  virtual void CheckWinLose() {}
  virtual void Win() {}
  virtual void Lose() {}
  virtual void Summary(bool /*rankReward*/) {}
  virtual void Over() {}

  /// That of its ModeType.
  std::string name;
  /// Null until the mode's table has loaded.
  engine::Json config;
};
