#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

class Camera;

/// The root of UI rectangles. It covers the screen and is scaled so that the whole reference
/// resolution fits: a taller screen gives it more height, a broader one more width. It draws its
/// subtree in tree order, meshes and particles included. A canvas inside another does nothing.
class Canvas : public Drawable {
 public:
  /// On every screen; the canvas sizes its camera's view to match.
  static constexpr float kUnitsPerWorldUnit = 100;

  Vec2 referenceResolution{720, 1280};
  /// Orthographic and facing +z. The canvas keeps its centre in front of it, at its own z. Without
  /// one it takes that of the canvas enabled before it.
  Handle<Camera> camera;

  /// The outermost canvas at or above `node`, or null.
  static Canvas* Of(const Node& node);
  /// The running outermost canvases, in the order enabled.
  static std::vector<Canvas*> Roots();

  /// Screen pixels to a canvas unit.
  float ScaleFactor() const;
  /// In canvas units.
  Vec2 Size() const;
  /// A point in the canvas's plane.
  Vec3 ScreenToWorld(Vec2 pixel) const;
  Vec2 WorldToScreen(Vec3 world) const;

  void Draw(DrawList& list) override;
  bool DrawsChildren() const override { return IsRoot(); }
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override { Fit(); }
  void OnEnable() override;
  void LateUpdate() override { Fit(); }
  void OnDisable() override;

 private:
  bool IsRoot() const { return Of(*GetNode()) == this; }
  void Fit();
};

}  // namespace engine
