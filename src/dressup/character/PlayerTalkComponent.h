#pragma once

#include "core/types/StepType.h"
#include "engine/scene/Component.h"

/// The client's speech bubble in the scene modes: a portrait with a line of talk in the garment
/// step, and with the brushes that the client has in mind in the requirement step.
class PlayerTalkComponent : public engine::Component {
 public:
  void RefeshItem(StepType type);
  void InitRequire();
  void Describe(engine::Fields& fields) override;

  /// The most icons shown.
  int MaxCount = 3;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void StepTypeChange();

  engine::Handle<engine::Node> Node;
  engine::Handle<engine::Node> ClothNode;
  engine::Handle<engine::Node> RequireNode;
  /// The camera that films the portrait; may be null.
  engine::Handle<engine::Node> CamNode;
};
