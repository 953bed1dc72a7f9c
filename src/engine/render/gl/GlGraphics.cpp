#include "engine/render/gl/GlGraphics.h"

#include <string_view>
#include <utility>

#include "engine/device/Memory.h"
#include "engine/device/Window.h"

namespace engine::gl {
namespace {

bool IsSoftwareRenderer() {
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  for (std::string_view name : {"llvmpipe", "softpipe", "SwiftShader"}) {
    if (renderer.find(name) != renderer.npos) return true;
  }
  return false;
}

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

constexpr IVec2 kSpeck(3, 3);

/// A see-through quad of a plain colour, as a screen that dims what lies behind it draws.
Pass PlainQuad() {
  Pass pass{DrawList(View{.size = kSpeck})};
  pass.list.SetDepthTest(false);
  const Color32 veil{0, 0, 0, 128};
  const Vertex corners[] = {{{-1, -1, 0}, {0, 0}, veil},
                            {{1, -1, 0}, {1, 0}, veil},
                            {{1, 1, 0}, {1, 1}, veil},
                            {{-1, 1, 0}, {0, 1}, veil}};
  pass.list.AddQuads(corners, {});
  return pass;
}

}  // namespace

GlGraphics::GlGraphics(std::unique_ptr<Window> window)
    : window_(std::move(window)),
      affordableSmoothing_(IsSoftwareRenderer() ? Smoothing::Off : Smoothing::On) {
  glDisable(GL_DITHER);
  // The first smoothing makes a software renderer compile a shader: better now than in a photo.
  Draw(Framebuffer(kSpeck, Smoothing::On), kSpeck, {}, Color::Clear());
  // So does the first see-through plain quad, which the start screen lacks: better now than in the
  // first frame of the next screen.
  const Pass plain = PlainQuad();
  Draw(Framebuffer(kSpeck, affordableSmoothing_), kSpeck, {&plain, 1}, Color::Clear());
}

GlGraphics::~GlGraphics() = default;

void GlGraphics::DrawFrame(std::span<const Pass> passes, Smoothing smoothing) {
  const Rect area = window_->PictureArea();
  const IVec2 size = area.size;
  if (!frame_ || !frame_->Matches(size, smoothing)) frame_.emplace(size, smoothing);
  Draw(*frame_, size, passes, Color::Black());
  const bool trim = std::exchange(trim_, false);
  runner_.Sweep(!trim);
  if (trim) ReturnFreeMemory();
  if (!window_->IsShown()) return glFinish();

  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  if (area.min != Vec2(0)) Clear(Color::Black());
  glBlitFramebuffer(0, 0, size.x, size.y, area.min.x, area.min.y, area.Max().x, area.Max().y,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  window_->Present();
}

void GlGraphics::DrawInto(const TexturePtr& target, const Pass& pass, Smoothing smoothing) {
  Draw(runner_.CopyOf(target).Target(smoothing), target->Size(), {&pass, 1}, Color::Clear());
}

Bitmap GlGraphics::DrawPicture(std::span<const Pass> passes, IVec2 size) {
  ReservePicture(size);
  Draw(*picture_, size, passes, Color::Clear());
  runner_.Sweep();
  return picture_->Read();
}

void GlGraphics::ReservePicture(IVec2 size) {
  if (picture_ && picture_->Matches(size, Smoothing::On)) return;
  picture_.emplace(size, Smoothing::On);
  // A software renderer takes the memory for the samples only when they are first written.
  Draw(*picture_, size, {}, Color::Clear());
  glFinish();
}

void GlGraphics::RehearsePicture(std::span<const Pass> passes) {
  if (!speck_) speck_.emplace(kSpeck, Smoothing::On);
  Draw(*speck_, kSpeck, passes, Color::Clear());
  glFinish();
}

void GlGraphics::Draw(const Framebuffer& framebuffer, IVec2 size, std::span<const Pass> passes,
                      Color background) {
  framebuffer.Begin();
  if (passes.empty() || !passes.front().clear) Clear(background);
  for (const Pass& pass : passes) runner_.Run(pass, size);
  framebuffer.End();
}

}  // namespace engine::gl
