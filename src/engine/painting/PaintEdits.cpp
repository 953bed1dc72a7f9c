/*
 * Saves square tiles of a texture before they are painted over, and later exchanges them with the
 * texture's pixels. The exchange leaves the painted texels in the tiles, so the same object serves
 * for undo and then for redo. Textures are held weakly, so tiles can outlive the texture they came
 * from.
 */
#include "engine/painting/PaintEdits.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr int kTileSide = 32;

// Tiles at the far edges are cut short: in a texture 100 texels wide, the one at x = 96 is 4 wide.
Bitmap CutTile(const Bitmap& pixels, int x, int y) {
  Bitmap tile(std::min(kTileSide, pixels.Width() - x), std::min(kTileSide, pixels.Height() - y));
  for (int row = 0; row < tile.Height(); ++row) {
    std::copy_n(&pixels.At(x, y + row), tile.Width(), &tile.At(0, row));
  }
  return tile;
}

/// True when `tile` holds what `pixels` has from (x, y) on. Compares in place, row by row.
bool Matches(const Bitmap& tile, const Bitmap& pixels, int x, int y) {
  for (int row = 0; row < tile.Height(); ++row) {
    if (std::memcmp(&tile.At(0, row), &pixels.At(x, y + row), tile.Width() * sizeof(Color32))) {
      return false;
    }
  }
  return true;
}

}  // namespace

void PaintEdits::Keep(const TexturePtr& texture, const TexelArea& area) {
  Tiles& tiles = textures_[texture];
  // Integer division rounds down to the tile grid: an area from x = 40 to 70 starts at 32 and
  // keeps the tiles at 32 and 64.
  const IVec2 first = area.min / kTileSide * kTileSide;
  for (int y = first.y; y < area.max.y; y += kTileSide) {
    for (int x = first.x; x < area.max.x; x += kTileSide) {
      // A tile already there must not be cut again, as the texture may hold new paint by now.
      if (Bitmap& tile = tiles[{y, x}]; tile.Empty()) tile = CutTile(texture->Pixels(), x, y);
    }
  }
}

void PaintEdits::DropUnchanged() {
  for (auto& [source, tiles] : textures_) {
    const TexturePtr texture = source.lock();
    std::erase_if(tiles, [&](const auto& item) {
      const auto [y, x] = item.first;
      return !texture || Matches(item.second, texture->Pixels(), x, y);
    });
  }
}

void PaintEdits::Swap() {
  for (auto& [source, tiles] : textures_) {
    const TexturePtr texture = source.lock();
    if (!texture) continue;
    for (auto& [place, tile] : tiles) {
      const IVec2 corner(place.second, place.first);
      Bitmap& pixels = texture->Edit({corner, corner + tile.Size()});
      for (int row = 0; row < tile.Height(); ++row) {
        Color32* kept = &tile.At(0, row);
        std::swap_ranges(kept, kept + tile.Width(), &pixels.At(corner.x, corner.y + row));
      }
    }
  }
}

bool PaintEdits::Empty() const {
  return std::ranges::all_of(
      textures_, [](const auto& item) { return item.first.expired() || item.second.empty(); });
}

size_t PaintEdits::Bytes() const {
  size_t tiles = 0;
  for (const auto& item : textures_) tiles += item.second.size();
  // Counts tiles cut short at an edge as full ones.
  return tiles * kTileSide * kTileSide * sizeof(Color32);
}

}  // namespace engine
