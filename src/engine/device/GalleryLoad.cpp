#include <turbojpeg.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Png.h"
#include "engine/device/Gallery.h"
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

/// libjpeg-turbo mends what damage it can and only warns; it also warns of data that ends early,
/// and fills up the rest with grey.
bool WasMended(tjhandle decoder) {
  const std::string_view warning = tjGetErrorStr2(decoder);
  const auto says = [&](std::string_view words) {
    return warning.find(words) != std::string_view::npos;
  };
  return tjGetErrorCode(decoder) == TJERR_WARNING && !says("Premature end") &&
         !says("premature end");
}

/// At least `Fitted` on each side: the smallest of the decoder's own reductions.
std::optional<Bitmap> ReadJpeg(const fs::path& file, int maxSide) {
  const auto bytes = ReadFile(file);
  if (!bytes) return std::nullopt;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes->data());
  const std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), tjDestroy);
  IVec2 size(0);
  int subsampling = 0, colours = 0;
  if (!decoder || tjDecompressHeader3(decoder.get(), data, bytes->size(), &size.x, &size.y,
                                      &subsampling, &colours) != 0) {
    return std::nullopt;
  }
  if (IsTooLarge(size)) return std::nullopt;

  const IVec2 fitted = Fitted(size, maxSide);
  IVec2 scaled = size;
  int count = 0;
  const tjscalingfactor* factors = tjGetScalingFactors(&count);
  for (int i = 0; i < count; ++i) {
    const IVec2 reduced(TJSCALED(size.x, factors[i]), TJSCALED(size.y, factors[i]));
    if (reduced.x >= fitted.x && reduced.y >= fitted.y && reduced.x < scaled.x) scaled = reduced;
  }
  Bitmap picture(scaled.x, scaled.y);
  if (tjDecompress2(decoder.get(), data, bytes->size(), &picture.At(0, 0).r, scaled.x, 0, scaled.y,
                    TJPF_RGBA, TJFLAG_BOTTOMUP) != 0 &&
      !WasMended(decoder.get())) {
    return std::nullopt;
  }
  return picture;
}

/// Told apart by their first bytes, whatever the file's name.
std::optional<Bitmap> Read(const fs::path& file, int maxSide) {
  std::error_code error;
  if (fs::file_size(file, error) > kLargestFile || error) return std::nullopt;
  std::string start(4, '\0');
  std::ifstream(file, std::ios::binary).read(start.data(), start.size());
  if (start.starts_with("\x89PNG")) return ReadPng(file, maxSide);
  if (start.starts_with("\xFF\xD8")) return ReadJpeg(file, maxSide);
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
