#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/PassRunner.h"

namespace engine::gl {

class GlGraphics final : public Graphics {
 public:
  explicit GlGraphics(std::unique_ptr<Window> window);
  ~GlGraphics() override;

  Window& GetWindow() override { return *window_; }
  Smoothing AffordableSmoothing() const override { return affordableSmoothing_; }

  void DrawFrame(std::span<const Pass> passes, Smoothing smoothing) override;
  void DrawInto(const TexturePtr& target, const Pass& pass, Smoothing smoothing) override;
  Bitmap DrawPicture(std::span<const Pass> passes, IVec2 size) override;
  void ReservePicture(IVec2 size) override;
  void RehearsePicture(std::span<const Pass> passes) override;
  void TrimAfterNextFrame() override { trim_ = true; }

 private:
  /// Starts from `background` unless the first pass clears.
  void Draw(const Framebuffer& framebuffer, IVec2 size, std::span<const Pass> passes,
            Color background);

  /// First, because its context must outlive every OpenGL object.
  std::unique_ptr<Window> window_;
  Smoothing affordableSmoothing_;
  PassRunner runner_;
  std::optional<Framebuffer> frame_;
  /// Kept from one picture to the next: its samples take tens of megabytes.
  std::optional<Framebuffer> picture_;
  /// For rehearsing pictures.
  std::optional<Framebuffer> speck_;
  bool trim_ = false;
};

}  // namespace engine::gl
