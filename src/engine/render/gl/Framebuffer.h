#pragma once

#include "engine/base/Bitmap.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/Object.h"

namespace engine::gl {

/// Colour, with premultiplied alpha, and depth to draw into.
class Framebuffer {
 public:
  Framebuffer(IVec2 size, Edges edges);

  bool Matches(IVec2 size, Edges edges) const { return size == size_ && edges == edges_; }

  /// Binds it for drawing, all over.
  void Begin() const;
  /// Completes `ColorTexture` and leaves it bound for reading.
  void End() const;

  GLuint ColorTexture() const { return color_; }
  /// After `End`. With straight alpha.
  Bitmap Read() const;

 private:
  IVec2 size_;
  Edges edges_;
  TextureName color_;
  RenderbufferName samples_;
  RenderbufferName depth_;
  FramebufferName drawn_;
  FramebufferName resolved_;
};

}  // namespace engine::gl
