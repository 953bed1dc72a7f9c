#pragma once

#include "core/types/ModeType.h"
#include "engine/scene/Component.h"

/// Points its child "GuideHand" at the patterns, the first time their mode is played, until the
/// next press anywhere.
class ReplaceImagetGuide : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  ModeType modeType = ModeType::ReplaceImage;

 private:
  void OnCreate() override;
  void Update() override;
  void ModeChange();

  engine::Handle<engine::Node> GuideNode;
};
