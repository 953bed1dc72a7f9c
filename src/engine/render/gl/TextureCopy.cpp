#include "engine/render/gl/TextureCopy.h"

#include <algorithm>

namespace engine::gl {

void TextureCopy::Bind(bool mipmapped) {
  if (target_) return glBindTexture(GL_TEXTURE_2D, target_->ColorTexture());
  glBindTexture(GL_TEXTURE_2D, name_);
  Upload();
  if (mipmapped && !hasMipmaps_) {
    glGenerateMipmap(GL_TEXTURE_2D);
    hasMipmaps_ = true;
  }
  const GLint wrap = source_->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

size_t TextureCopy::Bytes() const {
  const size_t plain = sizeof(Color32) * source_->Width() * source_->Height();
  return hasMipmaps_ ? plain * 4 / 3 : plain;
}

const Framebuffer& TextureCopy::Target(Smoothing smoothing) {
  const IVec2 size = source_->Size();
  if (!target_ || !target_->Matches(size, smoothing)) target_.emplace(size, smoothing);
  return *target_;
}

void TextureCopy::Upload() {
  const TexelArea changes = source_->TakeChanges();
  const bool resized = size_ != source_->Size();
  if (!resized && changes.Empty()) return;
  size_ = source_->Size();
  hasMipmaps_ = false;

  // A target that no camera has drawn yet shows nothing, as does an empty picture.
  const Bitmap nothing(1, 1);
  const bool blank = source_->IsTarget() || source_->Pixels().Empty();
  const Bitmap& pixels = blank ? nothing : source_->Pixels();
  if (resized) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.Pixels().data());
  } else {
    const IVec2 size = changes.max - changes.min;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pixels.Width());
    glTexSubImage2D(GL_TEXTURE_2D, 0, changes.min.x, changes.min.y, size.x, size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, &pixels.At(changes.min.x, changes.min.y));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }
  opaque_ = !source_->IsEdited() &&
            std::ranges::all_of(pixels.Pixels(), [](Color32 texel) { return texel.a == 255; });
  source_->ReleaseDecoded();
}

}  // namespace engine::gl
