#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

/// Lets a template's events reach the animator of the child "Player".
class PlayerAnimation : public engine::Component {
 public:
  /// Turns the flag "Run" off.
  void TurnBack();
  void Describe(engine::Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  engine::Handle<engine::Animator> ChildrenAni;
};
