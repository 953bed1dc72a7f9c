#pragma once

#include "engine/render/Graphics.h"

// Draws the current scene as it stands. Each of these first draws the render targets that it shows.
namespace engine {

/// One frame through every camera that draws the screen.
void DrawScreen(Smoothing smoothing);
/// The screen's picture: opaque, with smooth edges.
Bitmap CaptureScreen();
/// With smooth edges; transparent behind everything unless `clear` is given.
Bitmap DrawThrough(const View& view, std::optional<Color> clear);
/// Readies the device for that `DrawThrough`; see `Graphics::RehearsePicture`.
void RehearseThrough(const View& view, std::optional<Color> clear);

}  // namespace engine
