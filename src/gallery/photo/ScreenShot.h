#pragma once

#include <optional>

#include "engine/render/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {
class Camera;
}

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
  void OnEnable() override;

 private:
  /// The capture camera's picture, and the part of it that is kept.
  struct Framing {
    engine::Camera* camera;
    engine::IVec2 size, corner, part;
  };

  engine::Routine DoScreenShot(Delivery callback, bool second);
  /// The first photo's one-time work, a step a frame while the screen settles.
  engine::Routine Prepare();
  engine::TexturePtr Capture(engine::LayerMask layers, bool opaque) const;
  /// Null when the main camera has no capture camera.
  std::optional<Framing> Frame() const;
};
