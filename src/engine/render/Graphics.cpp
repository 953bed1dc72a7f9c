#include "engine/render/Graphics.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/device/LaunchError.h"
#include "engine/device/Window.h"
#include "engine/render/gl/GlGraphics.h"

namespace engine {
namespace {

std::unique_ptr<Graphics> current;

}  // namespace

Graphics& Graphics::Get() {
  try {
    return current ? *current : Open(Window::OpenHidden());
  } catch (const LaunchError& error) {
    Fail(error.what());
  }
}

Graphics& Graphics::Open(std::unique_ptr<Window> window) {
  Close();
  current = std::make_unique<gl::GlGraphics>(std::move(window));
  // Registered after the driver's own exit handlers, so that it runs before them.
  std::atexit(Close);
  return *current;
}

void Graphics::Close() { current.reset(); }

}  // namespace engine
