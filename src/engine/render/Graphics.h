#pragma once

#include <optional>
#include <span>

#include "engine/base/Bitmap.h"
#include "engine/render/DrawList.h"

namespace engine {

class Window;

/// One camera's share of a picture.
struct Pass {
  DrawList list;
  /// Without it the pass draws over the ones before.
  std::optional<Color> clear;
};

/// Whether edges are multisampled.
enum class Smoothing { Off, On };

/// The graphics device: a window, shown or not, and what draws into it.
class Graphics {
 public:
  /// Opens an off-screen device when none is open; stops the process when that fails.
  static Graphics& Get();
  /// Replaces the open device. Throws `LaunchError` when there is no usable OpenGL ES 3.0.
  static Graphics& Open(std::unique_ptr<Window> window);
  static void Close();

  virtual ~Graphics() = default;

  virtual Window& GetWindow() = 0;
  /// On where a GPU does the work, off with a software renderer.
  virtual Smoothing AffordableSmoothing() const = 0;

  /// Draws a frame and shows it in the window; off screen, returns once it is complete.
  virtual void DrawFrame(std::span<const Pass> passes, Smoothing smoothing) = 0;
  /// `target` was made by `Texture::CreateTarget`.
  virtual void DrawInto(const TexturePtr& target, const Pass& pass, Smoothing smoothing) = 0;
  /// Always with smooth edges.
  virtual Bitmap DrawPicture(std::span<const Pass> passes, IVec2 size) = 0;
  /// Makes room for the samples of a `DrawPicture` of `size`, so that the picture need not.
  virtual void ReservePicture(IVec2 size) = 0;
  /// Draws the passes with smooth edges into a speck, so that the shaders and textures that their
  /// `DrawPicture` needs are ready before it; that costs a fraction of the picture.
  virtual void RehearsePicture(std::span<const Pass> passes) = 0;
  /// Lets go of the device's copies of what the next frame does not draw, and after that frame
  /// gives the memory left free back to the system: for when a screen of heavy content has closed.
  virtual void TrimAfterNextFrame() = 0;
};

}  // namespace engine
