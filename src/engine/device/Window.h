#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"

struct SDL_Window;

namespace engine {

/// The largest area of whole pixels, centred in `window`, with the proportions of `screen`.
Rect Letterbox(IVec2 screen, IVec2 window);

/// A window with a current OpenGL ES 3.0 context. Opening one throws `LaunchError` when it fails.
class Window {
 public:
  /// As large as the screen, or as large as fits the display.
  static std::unique_ptr<Window> Open(const std::string& title);
  /// Needs no display.
  static std::unique_ptr<Window> OpenHidden();

  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool IsShown() const { return shown_; }
  /// Where the screen's picture lies, in the window's pixels from its bottom left.
  Rect PictureArea() const;
  /// The screen pixel at `point`, which is in fractions of the window from its top left.
  Vec2 ToScreen(Vec2 point) const;
  /// In the units of mouse events.
  Vec2 PointSize() const;

  void Present();

 private:
  explicit Window(bool shown);
  void Create(const std::string& title, IVec2 size, unsigned flags);
  IVec2 PixelSize() const;

  bool shown_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
