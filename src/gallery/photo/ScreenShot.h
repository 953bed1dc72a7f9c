#pragma once

#include "engine/render/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

/// Takes photos with the main camera's child "CaptureCamera". Its own rectangle stands for all that
/// the camera sees, and the child "Image" for the part that is kept: centred, with its top edge at
/// the child's local y.
class ScreenShot : public engine::Component {
 public:
  /// The photo, and the second picture or null.
  using Delivery = engine::Callback<engine::TexturePtr, engine::TexturePtr>;

  static inline engine::Handle<ScreenShot> Ins;

  /// Delivers at the end of this frame, or of the next with a second picture. Without a capture
  /// camera that is logged, and both are null.
  void StartScreenShot(Delivery callback, bool second);

  void Describe(engine::Fields& fields) override;

  /// What the photo shows, and what the second picture shows on a transparent ground.
  engine::LayerMask LayerMask;
  engine::LayerMask LayerMask2;
  /// Pixels to a canvas unit.
  float ScreenScale = 0.5f;

 protected:
  void OnCreate() override { Ins = this; }

 private:
  engine::Routine DoScreenShot(Delivery callback, bool second);
  engine::TexturePtr Capture(engine::LayerMask layers, bool opaque) const;
};
