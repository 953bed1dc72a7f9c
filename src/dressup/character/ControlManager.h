#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

/// Turns the character with a drag of one finger that begins on the layer "Map".
class ControlManager : public engine::Component {
 public:
  /// The one constructed last.
  static inline engine::Handle<ControlManager> Ins;

  ControlManager() { Ins = this; }

  void Stop(bool stop) { IsStop = stop; }
  void Describe(engine::Fields& fields) override;

  /// While set, neither a drag nor a pinch does anything.
  bool IsStop = true;
  /// A drag is turning the character.
  bool RotateStart = false;
  /// Degrees for each canvas unit dragged.
  float RotateSpeed = 10;
  /// A press on a UI element of these layers starts no drag.
  engine::LayerMask MaskLayers = engine::LayerMask::Only(engine::kUiLayer);

 protected:
  void Update() override;

 private:
  void Press(engine::Vec2 pointer);

  engine::Vec2 LastPos{0};
};
