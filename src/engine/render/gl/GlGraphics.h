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
  Edges AffordableEdges() const override { return affordableEdges_; }

  void DrawFrame(std::span<const Pass> passes, Edges edges) override;
  void DrawInto(const TexturePtr& target, const Pass& pass, Edges edges) override;
  Bitmap DrawPicture(std::span<const Pass> passes, IVec2 size) override;

 private:
  /// Starts from `background` unless the first pass clears.
  void Draw(const Framebuffer& framebuffer, IVec2 size, std::span<const Pass> passes,
            Color background);

  /// First, because its context must outlive every OpenGL object.
  std::unique_ptr<Window> window_;
  Edges affordableEdges_;
  PassRunner runner_;
  std::optional<Framebuffer> frame_;
};

}  // namespace engine::gl
