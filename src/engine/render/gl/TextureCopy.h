#pragma once

#include <optional>

#include "engine/render/Texture.h"
#include "engine/render/gl/Framebuffer.h"

namespace engine::gl {

/// A texture on the graphics device. It must not be used once its source has gone.
class TextureCopy {
 public:
  explicit TextureCopy(Texture& source) : source_(&source) {}

  /// Brings it up to date and binds it, filtered through mipmaps or not.
  void Bind(bool mipmapped);
  /// After `Bind`: no texel lets anything through.
  bool IsOpaque() const { return opaque_; }
  /// About what it takes on the graphics device.
  size_t Bytes() const;

  /// Where a render target is drawn.
  const Framebuffer& Target(Smoothing smoothing);

 private:
  void Upload(bool mipmapped);

  Texture* source_;
  TextureName name_;
  std::optional<Framebuffer> target_;
  IVec2 size_{-1};
  bool opaque_ = false;
  bool hasMipmaps_ = false;
};

}  // namespace engine::gl
