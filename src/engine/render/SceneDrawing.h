#pragma once

#include "engine/render/Graphics.h"

// Draws the current scene as it stands. Each of these first draws the render targets that it shows.
namespace engine {

class Camera;

/// One frame through every camera that draws the screen.
void DrawScreen(Smoothing smoothing);
/// The screen's picture: opaque, with smooth edges.
Bitmap CaptureScreen();
Bitmap DrawThrough(const Camera& camera, IVec2 size);

}  // namespace engine
