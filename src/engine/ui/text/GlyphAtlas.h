#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/render/Resources.h"
#include "engine/ui/graphics/Quads.h"

namespace engine {

class FontFace;

/// One way of drawing one glyph. Lengths are in quarters of a pixel.
struct GlyphKey {
  const FontFace* face = nullptr;
  uint32_t id = 0;
  int size = 0;
  int shift = 0;
  int spread = 0;

  auto operator<=>(const GlyphKey&) const = default;
};

struct AtlasGlyph {
  /// White, with the ink as its alpha. Null for a glyph without ink.
  TexturePtr page;
  /// Its place is in pixels from the pen.
  Quad quad;
};

/// The glyphs drawn so far, packed into a few textures. When these are full it lets go of them all
/// and starts afresh; a page lives on only while a glyph found on it is still being drawn.
class GlyphAtlas {
 public:
  static constexpr int kStepsPerPixel = 4;

  static GlyphAtlas& Get();

  AtlasGlyph Find(const GlyphKey& key);

 private:
  AtlasGlyph Draw(const GlyphKey& key);
  /// The corner of a free area on the current page.
  IVec2 Reserve(IVec2 size);

  std::map<GlyphKey, AtlasGlyph> glyphs_;
  /// The last is the one being filled.
  std::vector<TexturePtr> pages_;
  IVec2 cursor_{0};
  int shelfHeight_ = 0;
};

}  // namespace engine
