#include "engine/render/gl/TextureCopy.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine::gl {
namespace {

void SetLevel(int level, const Bitmap& pixels) {
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, pixels.Pixels().data());
}

/// Each texel is the mean of the four around its centre, all channels at once.
Bitmap Halved(const Bitmap& picture) {
  constexpr uint32_t kEven = 0x00FF00FF, kRounding = 0x00020002;
  const IVec2 from = picture.Size(), to = glm::max(from / 2, 1);
  const auto pairAround = [](int index, int from, int to) {
    const int first = ((2 * index + 1) * from - to) / (2 * to);
    return std::array{first, std::min(first + 1, from - 1)};
  };
  std::vector<std::array<int, 2>> columns;
  for (int x = 0; x < to.x; ++x) columns.push_back(pairAround(x, from.x, to.x));

  Bitmap half(to.x, to.y);
  for (int y = 0; y < to.y; ++y) {
    const auto rows = pairAround(y, from.y, to.y);
    for (int x = 0; x < to.x; ++x) {
      uint32_t even = kRounding, odd = kRounding;
      for (const int row : rows) {
        for (const int column : columns[x]) {
          const auto texel = std::bit_cast<uint32_t>(picture.At(column, row));
          even += texel & kEven;
          odd += texel >> 8 & kEven;
        }
      }
      half.At(x, y) = std::bit_cast<Color32>((even >> 2 & kEven) | (odd << 6 & ~kEven));
    }
  }
  return half;
}

/// Stands in for glGenerateMipmap, for which a software renderer stalls to compile shaders.
void SetLevelsBelow(int level, const Bitmap& pixels) {
  if (pixels.Empty() || pixels.Size() == IVec2(1)) return;
  const Bitmap half = Halved(pixels);
  SetLevel(level + 1, half);
  SetLevelsBelow(level + 1, half);
}

}  // namespace

void TextureCopy::Bind(bool mipmapped) {
  if (target_) return glBindTexture(GL_TEXTURE_2D, target_->ColorTexture());
  glBindTexture(GL_TEXTURE_2D, name_);
  const GLint wrap = source_->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  Upload(mipmapped);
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

void TextureCopy::Upload(bool mipmapped) {
  const TexelArea changes = source_->TakeChanges();
  const bool resized = size_ != source_->Size();
  // Texels decoded again for a texture that the device still holds, as when it is decoded ahead
  // for a screen that comes back, are not needed.
  if (!resized && changes.Empty() && (hasMipmaps_ || !mipmapped)) {
    return source_->ReleaseDecodedUnlessBusy();
  }
  size_ = source_->Size();
  hasMipmaps_ = mipmapped;

  // A target that no camera has drawn yet shows nothing, as does an empty picture.
  const Bitmap nothing(1, 1);
  const bool blank = source_->IsTarget() || source_->Pixels().Empty();
  const Bitmap& pixels = blank ? nothing : source_->Pixels();
  if (resized) {
    SetLevel(0, pixels);
  } else if (!changes.Empty()) {
    const IVec2 size = changes.max - changes.min;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pixels.Width());
    glTexSubImage2D(GL_TEXTURE_2D, 0, changes.min.x, changes.min.y, size.x, size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, &pixels.At(changes.min.x, changes.min.y));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }
  if (mipmapped) SetLevelsBelow(0, pixels);
  opaque_ = !source_->IsEdited() &&
            std::ranges::all_of(pixels.Pixels(), [](Color32 texel) { return texel.a == 255; });
  source_->ReleaseDecoded();
}

}  // namespace engine::gl
