#pragma once

#include <span>

#include "baker/models/Model.h"

namespace baker {

/// An orthographic look at a model.
struct View {
  glm::ivec2 size{256, 512};
  /// The point in the middle of the picture, and how many metres its height spans.
  vec3 centre{0, .88f, 0};
  float span = 1.9f;
  /// Degrees that the model is turned to its left, and tipped towards the viewer.
  float yaw = 0;
  float pitch = 0;
  /// Samples along each side of a pixel.
  int smoothing = 2;
};

/// `view` moved and zoomed so that the parts just fill it, leaving `margin` of it on each side.
View Framing(std::span<const Part> parts, const Pose& pose, View view, float margin = .06f);

/// Draws the active parts with the game's lighting over a transparent picture.
engine::Bitmap Render(std::span<const Part> parts, const Pose& pose, const View& view);

}  // namespace baker
