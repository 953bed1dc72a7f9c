#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Resources.h"

namespace engine {

/// A part of a texture, as the UI and sprite renderers show it.
class Sprite {
 public:
  /// The whole of `texture`, with its name and the pivot at the centre. Null for a null texture.
  static SpritePtr Create(TexturePtr texture);
  /// In data, an image's name.
  static SpritePtr FromField(const nlohmann::ordered_json& value);

  /// In canvas units.
  Vec2 Size() const { return rect.size / density; }
  /// `rect` in texture coordinates.
  Rect Uv() const;

  std::string name;
  /// Never null.
  TexturePtr texture;
  /// In texels.
  Rect rect;
  /// From (0, 0) at the bottom left to (1, 1) at the top right.
  Vec2 pivot{0.5f};
  /// The slice borders in canvas units: left, bottom, right, top.
  Vec4 border{0};
  /// Texels per canvas unit.
  float density = 1;
};

/// Sprites that are loaded together and found by name.
struct SpriteAtlas {
  /// In data, a list of images' names.
  static std::shared_ptr<SpriteAtlas> FromField(const nlohmann::ordered_json& value);

  /// Null when the atlas has no such sprite.
  SpritePtr GetSprite(std::string_view name) const;

  std::vector<SpritePtr> sprites;
};

}  // namespace engine
