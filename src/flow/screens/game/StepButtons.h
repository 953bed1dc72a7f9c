#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

/// Makes the button on its node end the current step. After a while it can draw attention to itself
/// with its child "Eff" and its animator.
class NextBtn : public engine::Component {
 public:
  static constexpr float kNever = -1;

  void NextStep();
  void Describe(engine::Fields& fields) override;

  /// Seconds from showing to the effect. At 0 the animator stays off.
  float ShowDelayTime = kNever;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void ShowEff();

  /// Either may be null.
  engine::Handle<engine::Node> EffNode;
  engine::Handle<engine::Animator> Animator;
};

/// Makes the button on its node return to the step before.
class LastBtn : public engine::Component {
 public:
  void LastStep();

 private:
  void OnCreate() override;
};
