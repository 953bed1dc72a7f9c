/*
 * Makes a sprite cover a whole texture, turns its rect into texture coordinates and looks sprites
 * up by name in an atlas.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace engine {

SpritePtr Sprite::Create(TexturePtr texture) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = texture->name;
  sprite->rect.size = texture->Size();
  sprite->texture = std::move(texture);
  return sprite;
}

Rect Sprite::Uv() const {
  // A side of zero counts as 1, so that nothing is divided by zero.
  const Vec2 whole = glm::max(texture->Size(), 1);
  return {rect.min / whole, rect.size / whole};
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
  for (const SpritePtr& sprite : sprites) {
    if (sprite && sprite->name == name) return sprite;
  }
  return nullptr;
}

}  // namespace engine
