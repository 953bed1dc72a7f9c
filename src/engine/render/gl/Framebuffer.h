#pragma once

#include "engine/base/Bitmap.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/Object.h"

namespace engine::gl {

/// Colour, with premultiplied alpha, and depth to draw into.
class Framebuffer {
 public:
  Framebuffer(IVec2 size, Smoothing smoothing);

  bool Matches(IVec2 size, Smoothing smoothing) const {
    return size == size_ && smoothing == smoothing_;
  }

  /// Binds it for drawing, all over.
  void Begin() const;
  /// Completes `ColorTexture` and leaves it bound for reading.
  void End() const;

  GLuint ColorTexture() const { return color_; }
  /// After `End`. With straight alpha.
  Bitmap Read() const;

 private:
  IVec2 size_;
  Smoothing smoothing_;
  TextureName color_;
  RenderbufferName samples_;
  RenderbufferName depth_;
  FramebufferName drawn_;
  FramebufferName resolved_;
};

}  // namespace engine::gl
