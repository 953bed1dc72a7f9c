#include <stb/stb_image.h>

#include <algorithm>
#include <cstring>

#include "engine/base/Files.h"
#include "engine/device/Gallery.h"
#include "engine/render/Texture.h"

namespace engine::gallery {
namespace {

constexpr uintmax_t kLargestFile = 64 << 20;
constexpr int64_t kMostPixels = 64'000'000;

/// The decoder reads more formats, but takes some of them for whole when they are cut short.
bool IsPngOrJpeg(std::string_view bytes) {
  return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
}

std::optional<Bitmap> Decode(std::string_view bytes) {
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(data, bytes.size(), &width, &height, &channels)) return std::nullopt;
  if (int64_t(width) * height > kMostPixels) return std::nullopt;
  const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
      stbi_load_from_memory(data, bytes.size(), &width, &height, &channels, 4), stbi_image_free);
  if (!rows) return std::nullopt;

  Bitmap picture(width, height);
  const size_t rowBytes = width * sizeof(Color32);
  for (int y = 0; y < height; ++y) {
    std::memcpy(&picture.At(0, height - 1 - y).r, rows.get() + y * rowBytes, rowBytes);
  }
  return picture;
}

}  // namespace

TexturePtr Load(const std::filesystem::path& file, int maxSide) {
  std::error_code error;
  if (std::filesystem::file_size(file, error) > kLargestFile || error) return nullptr;
  const auto bytes = ReadFile(file);
  auto picture = bytes && IsPngOrJpeg(*bytes) ? Decode(*bytes) : std::nullopt;
  if (!picture || picture->Empty()) return nullptr;
  if (const int side = std::max(picture->Width(), picture->Height()); side > maxSide) {
    const IVec2 size =
        glm::max(glm::round(Vec2(picture->Size()) * float(maxSide) / float(side)), 1.f);
    picture = picture->Resized(size.x, size.y);
  }
  return Texture::Create(std::move(*picture), file.stem());
}

}  // namespace engine::gallery
