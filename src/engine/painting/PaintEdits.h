#pragma once

#include <map>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// What a series of changes overwrote in some textures, kept tile by tile. It keeps no texture
/// alive.
class PaintEdits {
 public:
  /// Call before changing `area`; a tile that is kept already stays as it was first seen.
  void Keep(const TexturePtr& texture, const TexelArea& area);
  /// Frees the tiles that equal their texture's.
  void DropUnchanged();
  /// Exchanges the kept tiles with the textures' own: the changes are undone, or done again.
  void Swap();

  /// Also when all its textures have gone.
  bool Empty() const;
  size_t Bytes() const;

 private:
  /// By the tile's bottom left texel, as y and x.
  using Tiles = std::map<std::pair<int, int>, Bitmap>;

  std::map<std::weak_ptr<Texture>, Tiles, std::owner_less<>> textures_;
};

}  // namespace engine
