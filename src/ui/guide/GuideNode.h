#pragma once

#include "core/types/GuideStep.h"
#include "core/types/StepSubType.h"
#include "engine/scene/Component.h"

/// A marker of the tutorial's hand chain. Its first child, the hand, shows while its step is the
/// one after the last that was done, and a press on any UI node named like that child finishes the
/// step.
class GuideNode : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  ::GuideStep GuideStep = ::GuideStep::None;
  /// The sub-step whose arrival finishes the step, if any.
  ::StepSubType FStepSubType = ::StepSubType::None;
  /// The sub-step during which it may show; None for any.
  ::StepSubType StepSubType = ::StepSubType::None;
  /// Optional; shown and hidden with the hand.
  engine::Handle<engine::Node> GuideShowItem;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void Evaluate();
  void Show(bool show);
  /// With `announce` the next step's marker shows at once.
  void Finish(bool announce);

  engine::Handle<engine::Node> Item;
};
