#pragma once

#include "engine/scene/Component.h"

/// The hint that a drag turns the character. Its child "Item" comes to the world's height 0
/// whenever the camera moves, and that one's children are spread to suit the screen's aspect.
class RotatePlayerTip : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Seconds.
  float time = 0.3f;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CameraTransChange();

  engine::Handle<engine::Node> Item;
};
