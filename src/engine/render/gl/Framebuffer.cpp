/*
 * Sets up a picture to draw into, with depth, and makes its colour available as a texture. With
 * smoothing, drawing goes to a multisampled renderbuffer and End resolves it into the texture;
 * without, the texture is drawn into directly. Calls go Begin, drawing, End and then Read, which
 * relies on the read binding that End leaves.
 */
#include "engine/render/gl/Framebuffer.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine::gl {
namespace {

/// Every OpenGL ES 3.0 device offers this many.
constexpr int kSamples = 4;

void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, IVec2 size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

Framebuffer::Framebuffer(IVec2 size, Smoothing smoothing) : size_(size), smoothing_(smoothing) {
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);

  const int samples = smoothing == Smoothing::On ? kSamples : 0;
  glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
  // Depth takes the same sample count as colour, or the framebuffer would be incomplete.
  Attach(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24, size, samples);
  if (samples > 0) {
    Attach(GL_COLOR_ATTACHMENT0, samples_, GL_RGBA8, size, samples);
  } else {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    LogError("The graphics device cannot draw a picture of {}x{}", size.x, size.y);
  }
}

void Framebuffer::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
  glViewport(0, 0, size_.x, size_.y);
}

void Framebuffer::End() const {
  if (smoothing_ == Smoothing::On) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
    // Resolving samples needs equal rectangles on both sides, so this copy cannot scale.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
}

Bitmap Framebuffer::Read() const {
  Bitmap picture(size_.x, size_.y);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  for (Color32& pixel : picture.Pixels()) {
    // Alpha 0 would divide by zero, and 255 would change nothing.
    if (pixel.a == 0 || pixel.a == 255) continue;
    // Undoes the premultiplying: 64 at alpha 128 becomes 127. Additive drawing can leave a channel
    // above its alpha, as 200 at alpha 100, which gives 510 and is capped at 255.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = std::min(*channel * 255 / pixel.a, 255);
    }
  }
  return picture;
}

}  // namespace engine::gl
