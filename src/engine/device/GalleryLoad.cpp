#include <turbojpeg.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Png.h"
#include "engine/device/Gallery.h"
#include "engine/device/Memory.h"
#include "engine/device/pictures/Pictures.h"
#include "engine/render/Texture.h"

namespace engine::gallery {
namespace {

namespace fs = std::filesystem;

constexpr uintmax_t kLargestFile = 64 << 20;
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
std::optional<StoredPicture> Read(const fs::path& file, int maxSide) {
  std::error_code error;
  if (fs::file_size(file, error) > kLargestFile || error) return std::nullopt;
  std::string start(12, '\0');
  std::ifstream(file, std::ios::binary).read(start.data(), start.size());
  if (start.starts_with("\x89PNG")) return ReadPng(file, maxSide);
  if (start.starts_with("\xFF\xD8")) {
    auto picture = ReadJpeg(file, maxSide);
    if (!picture) return std::nullopt;
    return StoredPicture{std::move(*picture), JpegOrientation(file)};
  }
  using Reader = std::optional<StoredPicture> (*)(std::string_view, int);
  const Reader read = start.starts_with("RIFF") && start.substr(8) == "WEBP" ? ReadWebp
                      : start.starts_with("GIF8")                            ? ReadGif
                      : start.starts_with("BM")                              ? ReadBmp
                      : start.substr(4, 4) == "ftyp"                         ? ReadHeif
                                                                             : nullptr;
  if (!read) return std::nullopt;
  const auto bytes = ReadFile(file);
  if (!bytes) return std::nullopt;
  return read(*bytes, maxSide);
}

}  // namespace

void Load(const fs::path& file, Loader::Answer<TexturePtr> answer, int maxSide) {
  Loader::Get().LoadAside<TexturePtr>(
      [file, maxSide]() -> Loaded<TexturePtr> {
        // The file's bytes and the larger pictures on the way would otherwise stay resident.
        UseScratchHeap();
        auto stored = Read(file, maxSide);
        if (!stored) {
          return {nullptr, "Not a whole picture of a known kind and of a sensible size: "};
        }
        Bitmap& picture = stored->picture;
        if (const IVec2 fitted = Fitted(picture.Size(), maxSide); fitted != picture.Size()) {
          picture = picture.Resized(fitted.x, fitted.y);
        }
        // The whole picture in its own proportions, wherever a square shows it.
        picture = Squared(Upright(picture, stored->orientation));
        return {Texture::Create(std::move(picture), file.stem())};
      },
      std::move(answer));
}

}  // namespace engine::gallery
