/*
 * Keeps a picture's texels in memory and fetches those of a file only when they are needed. While
 * the file path is set, the bitmap is a cache that may be dropped and decoded again; SetPixels and
 * Edit clear the path, which makes the bitmap the only copy. Decoding ahead hands its result over
 * through a future, which TryDecoding collects instead of reading the file itself.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Png.h"

namespace engine {

TexelArea TexelArea::Union(const TexelArea& other) const {
  // An empty area must not take part: joining (0, 0)-(0, 0) with (5, 5)-(8, 8) would otherwise
  // stretch the result to (0, 0)-(8, 8).
  if (Empty()) return other;
  if (other.Empty()) return *this;
  return {glm::min(min, other.min), glm::max(max, other.max)};
}

TexturePtr Texture::Create(Bitmap pixels, std::string name) {
  TexturePtr texture(new Texture);
  texture->name = std::move(name);
  texture->SetPixels(std::move(pixels));
  return texture;
}

TexturePtr Texture::CreateLazy(std::filesystem::path file, IVec2 size, TexturePtr standIn) {
  TexturePtr texture(new Texture);
  texture->name = file.stem();
  texture->size_ = size;
  texture->file_ = std::move(file);
  texture->standIn_ = std::move(standIn);
  return texture;
}

TexturePtr Texture::CreateTarget(IVec2 size) {
  Require(size.x > 0 && size.y > 0, "a render target needs a size");
  TexturePtr texture(new Texture);
  texture->size_ = size;
  texture->target_ = true;
  return texture;
}

const Bitmap& Texture::Pixels() const {
  Require(!target_, "a render target cannot be read");
  if (AwaitsDecoding()) TryDecoding();
  if (AwaitsDecoding()) {
    LogError("{}: not a whole PNG image", file_.string());
    // Filling the bitmap also ends the waiting, so the error is not logged again at the next call.
    pixels_ = standIn_ ? standIn_->Pixels().Resized(size_.x, size_.y) : Bitmap(size_.x, size_.y);
  }
  return pixels_;
}

void Texture::DecodeAll(std::vector<const Texture*> textures) {
  std::erase_if(textures, [](const Texture* texture) { return !texture->AwaitsDecoding(); });
  std::ranges::sort(textures);
  // A texture listed twice could be decoded by two threads at once, both writing its bitmap.
  textures.erase(std::ranges::unique(textures).begin(), textures.end());

  std::atomic<size_t> next = 0;
  const auto decode = [&] {
    for (size_t i; (i = next++) < textures.size();) textures[i]->TryDecoding();
  };
  const size_t cores = std::min<size_t>(textures.size(), std::thread::hardware_concurrency());
  std::vector<std::jthread> helpers;
  while (helpers.size() + 1 < cores) helpers.emplace_back(decode);
  // The calling thread works too, so three textures on eight cores take two helpers; these are
  // joined when they go out of scope.
  decode();
}

void Texture::DecodeAhead() const {
  constexpr int kLongestDecodeTexels = 1 << 20;
  if (!AwaitsDecoding() || ahead_.valid() || size_.x * size_.y < kLongestDecodeTexels) return;
  ahead_ = std::async(std::launch::async, [file = file_, size = size_] {
    auto image = DecodePng(ReadFile(file).value_or(""));
    return image && image->bitmap.Size() == size ? std::optional(std::move(image->bitmap))
                                                 : std::nullopt;
  });
}

void Texture::TryDecoding() const {
  if (ahead_.valid()) {
    if (auto pixels = ahead_.get()) pixels_ = std::move(*pixels);
    return;
  }
  auto image = DecodePng(ReadFile(file_).value_or(""));
  if (image && image->bitmap.Size() == size_) pixels_ = std::move(image->bitmap);
}

void Texture::SetPixels(Bitmap pixels) {
  Require(!target_, "a render target cannot be written");
  file_.clear();
  ahead_ = {};
  pixels_ = std::move(pixels);
  size_ = pixels_.Size();
  changes_ = {IVec2(0), size_};
}

Bitmap& Texture::Edit(const TexelArea& area) {
  // This comes before the path is cleared, because decoding needs the path.
  Pixels();
  file_.clear();
  edited_ = true;
  changes_ = changes_.Union({glm::max(area.min, 0), glm::min(area.max, size_)});
  return pixels_;
}

TexelArea Texture::TakeChanges() { return std::exchange(changes_, {}); }

void Texture::ReleaseDecoded() {
  if (file_.empty()) return;
  pixels_ = {};
  ahead_ = {};
}

void Texture::ReleaseDecodedUnlessBusy() {
  if (file_.empty() || !HoldsTexels()) return;
  // Without this check, dropping the future would block until the running task ends.
  if (ahead_.valid() && ahead_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    return;
  }
  ReleaseDecoded();
}

}  // namespace engine
