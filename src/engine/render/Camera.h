#pragma once

#include <optional>

#include "engine/base/Bitmap.h"
#include "engine/render/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

struct View;

/// Looks along its node's +z. While it runs it draws the screen, or its target whenever that is
/// shown; one that sees no layer draws nothing, not even its clear colour.
///
/// Viewport points run from (0, 0) at the bottom left to (1, 1), screen points are pixels; in both,
/// z is the distance in front of the camera.
class Camera : public Component {
 public:
  /// The camera on the active node tagged "MainCamera"; or null.
  static Camera* Main();

  /// The target's size, or else the screen's.
  IVec2 PixelSize() const;
  /// For a picture of `size` pixels.
  View ViewOf(IVec2 size) const;

  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  /// From the near plane, with a direction of length one.
  Ray ScreenRay(Vec2 point) const;

  /// Draws what the camera sees now, running or not, with smooth edges. Without a clear colour the
  /// background is transparent.
  Bitmap Capture(IVec2 size) const;
  /// Draws only the `part` pixels from `corner` upwards and rightwards of that picture.
  Bitmap Capture(IVec2 size, IVec2 corner, IVec2 part) const;
  /// Does the one-time work of that capture ahead of it, in two steps that each cost a fraction of
  /// it: the room for its samples, and then what its drawing needs as the camera sees now.
  void ReserveCapture(IVec2 part) const;
  void RehearseCapture(IVec2 size, IVec2 corner, IVec2 part) const;

  void Describe(Fields& fields) override;

  bool orthographic = true;
  /// Half the view's height in world units, when orthographic.
  float orthographicSize = 6.4f;
  /// When orthographic, the least half of the view's width: a narrower picture shows more height.
  float minHalfWidth = 0;
  /// Vertical, in degrees, when not orthographic.
  float fieldOfView = 60;
  float nearPlane = 0.3f;
  float farPlane = 1000;
  LayerMask cullingMask;
  /// Cameras draw the screen from the lowest depth up, each over the ones before.
  float depth = 0;
  std::optional<Color> clearColor;
  /// Made by `Texture::CreateTarget`.
  TexturePtr target;

 protected:
  void OnCreate() override;

 private:
  /// Half the view's width and height at `distance`, in world units.
  Vec2 HalfExtent(IVec2 size, float distance) const;
  /// The view of the `part` pixels from `corner` of a picture of `size`.
  View PartOf(IVec2 size, IVec2 corner, IVec2 part) const;

  /// From the template: the size of the target that the camera makes when it is created.
  std::optional<Vec2> targetSize_;
};

}  // namespace engine
