/*
 * Turns a bare image name into a shared sprite or texture. The first successful lookup reads the
 * file's header and keeps it in a static map for the rest of the process. The objects themselves
 * are held weakly, so they go with their last user and are made again from the kept header.
 */
#include "engine/render/Images.h"

#include <fstream>
#include <map>

#include "engine/assets/AssetFolder.h"
#include "engine/base/Log.h"
#include "engine/base/Png.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// Room for the header and for whatever a paint program puts before the pixels.
constexpr size_t kHeaderBytes = 64 * 1024;

/// A texture may outlive its sprite.
struct Image {
  PngHeader header;
  std::weak_ptr<Texture> texture;
  std::weak_ptr<Sprite> sprite;
};

std::optional<PngHeader> ReadHeader(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::string start(kHeaderBytes, '\0');
  // A file shorter than the buffer ends the read early, and the count then cuts off the zeros: a
  // 10 KB file leaves 10 KB of text.
  start.resize(stream.read(start.data(), start.size()).gcount());
  auto header = DecodePngHeader(start);
  if (!header) LogError("{}: not a PNG image", file.string());
  return header;
}

SpritePtr MakeSprite(TexturePtr texture, PngNotes notes) {
  SpritePtr sprite = Sprite::Create(std::move(texture));
  // An absent or unreadable number compares as less than 0, so the sprite then keeps its default
  // density.
  if (const auto density = ParseFloat(notes["density"]); density > 0) sprite->density = *density;
  if (const auto slice = Split(notes["slice"], ' '); slice.size() == 4) {
    for (int side = 0; side < 4; ++side) sprite->border[side] = ParseFloat(slice[side]).value_or(0);
  }
  return sprite;
}

}  // namespace

SpritePtr FindSprite(std::string_view name) {
  static std::map<std::string, Image> images;

  if (name.empty() || name.find_first_of("/\\") != name.npos) return nullptr;
  const std::string file = AssetFolder() / "Resources/Images" / (std::string(name) + ".png");
  auto known = images.find(file);
  if (known == images.end()) {
    // A failure is not remembered, so the next lookup tries the file again.
    auto header = ReadHeader(file);
    if (!header) return nullptr;
    known = images.emplace(file, Image{std::move(*header)}).first;
  }

  Image& image = known->second;
  if (SpritePtr sprite = image.sprite.lock()) return sprite;
  TexturePtr texture = image.texture.lock();
  if (!texture) {
    // Wrapping is set just when the texture is made; a new sprite for a living texture leaves that
    // texture as it is.
    image.texture = texture = Texture::CreateLazy(file, image.header.size);
    texture->repeat = image.header.notes["wrap"] == "repeat";
  }
  SpritePtr sprite = MakeSprite(texture, image.header.notes);
  image.sprite = sprite;
  return sprite;
}

TexturePtr FindTexture(std::string_view name) {
  const SpritePtr sprite = FindSprite(name);
  return sprite ? sprite->texture : nullptr;
}

}  // namespace engine
