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
enum class Edges { Plain, Smooth };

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
  /// Smooth where a GPU does the work, plain on a software renderer.
  virtual Edges AffordableEdges() const = 0;

  /// Draws a frame and shows it in the window; off screen, returns once it is complete.
  virtual void DrawFrame(std::span<const Pass> passes, Edges edges) = 0;
  /// `target` was made by `Texture::CreateTarget`.
  virtual void DrawInto(const TexturePtr& target, const Pass& pass, Edges edges) = 0;
  /// Always with smooth edges.
  virtual Bitmap DrawPicture(std::span<const Pass> passes, IVec2 size) = 0;
};

}  // namespace engine
