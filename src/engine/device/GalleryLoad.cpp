#include <algorithm>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Png.h"
#include "engine/device/Gallery.h"
#include "engine/device/JpegReader.h"
#include "engine/device/Memory.h"
#include "engine/render/Texture.h"

namespace engine::gallery {
namespace {

namespace fs = std::filesystem;

constexpr uintmax_t kLargestFile = 64 << 20;
constexpr int64_t kMostPixels = 64'000'000;

bool IsTooLarge(IVec2 size) { return int64_t(size.x) * size.y > kMostPixels; }

/// No side longer than `maxSide`, in the same proportions.
IVec2 Fitted(IVec2 size, int maxSide) {
  const int side = std::max(size.x, size.y);
  if (side <= maxSide) return size;
  return glm::max(glm::round(Vec2(size) * float(maxSide) / float(side)), 1.f);
}

/// Averages blocks of `factor` pixels, whose pixels may come in any order. The blocks of the last
/// column and row may be cut short. A block's sums fit while it holds fewer than 2^24 pixels.
class BlockAverages {
 public:
  BlockAverages(IVec2 source, IVec2 factor)
      : source_(source),
        factor_(factor),
        size_((source + factor - 1) / factor),
        sums_(size_t(size_.x) * size_.y) {}

  /// `y` counts from the top, as in `PngRun`.
  void Add(int x, int y, int step, std::span<const Color32> run) {
    Sum* row = &sums_[size_t(y / factor_.y) * size_.x];
    for (const Color32 pixel : run) {
      // Premultiplied, so that hidden colour does not bleed in.
      Sum& sum = row[x / factor_.x];
      sum.r += (pixel.r * pixel.a + 127) / 255;
      sum.g += (pixel.g * pixel.a + 127) / 255;
      sum.b += (pixel.b * pixel.a + 127) / 255;
      sum.a += pixel.a;
      x += step;
    }
  }

  Bitmap Picture() const {
    Bitmap picture(size_.x, size_.y);
    for (int y = 0; y < size_.y; ++y) {
      for (int x = 0; x < size_.x; ++x) {
        const Sum& sum = sums_[size_t(y) * size_.x + x];
        if (sum.a == 0) continue;
        const IVec2 block = glm::min(source_ - IVec2(x, y) * factor_, factor_);
        const uint64_t count = uint64_t(block.x) * block.y;
        const auto colour = [&](uint32_t part) {
          return uint8_t(std::min<uint64_t>((uint64_t(part) * 255 + sum.a / 2) / sum.a, 255));
        };
        picture.At(x, size_.y - 1 - y) = {colour(sum.r), colour(sum.g), colour(sum.b),
                                          uint8_t((sum.a + count / 2) / count)};
      }
    }
    return picture;
  }

 private:
  struct Sum {
    uint32_t r = 0, g = 0, b = 0, a = 0;
  };

  IVec2 source_;
  IVec2 factor_;
  IVec2 size_;
  std::vector<Sum> sums_;
};

/// At least `Fitted` on each side, reduced while it is read.
std::optional<Bitmap> ReadPng(const fs::path& file, int maxSide) {
  std::optional<BlockAverages> blocks;
  const auto start = [&](IVec2 size) {
    if (IsTooLarge(size)) return false;
    const IVec2 fitted = Fitted(size, maxSide);
    blocks.emplace(size, size / fitted);
    return true;
  };
  const auto add = [&](int x, int y, int step, std::span<const Color32> run) {
    blocks->Add(x, y, step, run);
  };
  if (!ReadPngRuns(file, start, add)) return std::nullopt;
  return blocks->Picture();
}

/// Told apart by their first bytes, whatever the file's name.
std::optional<Bitmap> Read(const fs::path& file, int maxSide) {
  std::error_code error;
  if (fs::file_size(file, error) > kLargestFile || error) return std::nullopt;
  std::string start(4, '\0');
  std::ifstream(file, std::ios::binary).read(start.data(), start.size());
  if (start.starts_with("\x89PNG")) return ReadPng(file, maxSide);
  if (start.starts_with("\xFF\xD8")) {
    return ReadJpeg(file, [maxSide](IVec2 size) -> std::optional<IVec2> {
      if (IsTooLarge(size)) return std::nullopt;
      return Fitted(size, maxSide);
    });
  }
  return std::nullopt;
}

}  // namespace

void Load(const fs::path& file, Loader::Answer<TexturePtr> answer, int maxSide) {
  Loader::Get().LoadAside<TexturePtr>(
      [file, maxSide]() -> Loaded<TexturePtr> {
        // The file's bytes and the larger pictures on the way would otherwise stay resident.
        UseScratchHeap();
        auto picture = Read(file, maxSide);
        if (!picture) return {nullptr, "Not a whole PNG or JPEG picture of a sensible size: "};
        if (const IVec2 fitted = Fitted(picture->Size(), maxSide); fitted != picture->Size()) {
          picture = picture->Resized(fitted.x, fitted.y);
        }
        return {Texture::Create(std::move(*picture), file.stem())};
      },
      std::move(answer));
}

}  // namespace engine::gallery
