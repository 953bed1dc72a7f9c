#include "engine/device/Window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/device/Device.h"
#include "engine/device/LaunchError.h"

namespace engine {
namespace {

/// Leaves room for the title bar and the desktop's own panels.
constexpr float kShareOfDisplay = 0.9f;

[[noreturn]] void Refuse(const std::string& what) {
  throw LaunchError(what + ": " + SDL_GetError());
}

}  // namespace

Rect Letterbox(IVec2 screen, IVec2 window) {
  const Vec2 scales = Vec2(window) / Vec2(screen);
  const Vec2 size = glm::max(glm::round(Vec2(screen) * std::min(scales.x, scales.y)), 1.f);
  return {glm::ceil((Vec2(window) - size) / 2.f), size};
}

std::unique_ptr<Window> Window::Open(const std::string& title) {
  std::unique_ptr<Window> window(new Window(true));
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const bool fellBack = !SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (fellBack && (driver == "offscreen" || driver == "dummy")) {
    throw LaunchError("there is no display to open a window on");
  }
  IVec2 size = ScreenSize();
  if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    const IVec2 room = Vec2(usable.w, usable.h) * kShareOfDisplay;
    size = Letterbox(size, glm::min(size, room)).size;
  }
  // Shown only once it is set up: setting the least size moves and sizes the window again, which
  // would undo whatever the desktop or its user did to it in the meantime.
  window->Create(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  SDL_SetWindowMinimumSize(window->window_, 180, 180);
  SDL_GL_SetSwapInterval(1);
  SDL_ShowWindow(window->window_);
  return window;
}

std::unique_ptr<Window> Window::OpenHidden() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::unique_ptr<Window> window(new Window(false));
  window->Create("", IVec2(1), SDL_WINDOW_HIDDEN);
  return window;
}

Window::Window(bool shown) : shown_(shown) {
  // The mouse and real fingers are told apart, so neither may pose as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The engine links to the ES library, whose functions go with EGL's contexts.
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Refuse("cannot reach the display");
}

void Window::Create(const std::string& title, IVec2 size, unsigned flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                             size.y, SDL_WINDOW_OPENGL | flags);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) Refuse("no usable OpenGL ES 3.0");
}

Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

IVec2 Window::PixelSize() const {
  IVec2 size = ScreenSize();
  if (shown_) SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

Vec2 Window::PointSize() const {
  IVec2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

Rect Window::PictureArea() const { return Letterbox(ScreenSize(), PixelSize()); }

Vec2 Window::ToScreen(Vec2 point) const {
  const Rect area = PictureArea();
  const Vec2 pixel = Vec2(point.x, 1 - point.y) * Vec2(PixelSize());
  return (pixel - area.min) / area.size * Vec2(ScreenSize());
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
