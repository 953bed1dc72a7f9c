/*
 * Draws glyphs on demand into shared texture pages and remembers where each one lies. Find answers
 * from the cache or has Draw rasterize the glyph, reserve room and copy the coverage in. Reserve
 * fills the newest page in shelves, from left to right and then upwards, and starts again from
 * nothing when the pages run out.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/ui/text/Fonts.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr size_t kMaxPages = 3;
/// Clear texels around each glyph, so that filtering fades its edge and meets no neighbour.
constexpr int kMargin = 1;

}  // namespace

GlyphAtlas& GlyphAtlas::Get() {
  static GlyphAtlas atlas;
  return atlas;
}

AtlasGlyph GlyphAtlas::Find(const GlyphKey& key) {
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  const AtlasGlyph glyph = Draw(key);
  // Stored only after drawing, because Reserve may clear the map on the way.
  return glyphs_[key] = glyph;
}

AtlasGlyph GlyphAtlas::Draw(const GlyphKey& key) {
  constexpr float kStep = 1.f / kStepsPerPixel;
  const GlyphPicture picture =
      key.face->Rasterize(key.id, key.size * kStep, key.shift * kStep, key.spread * kStep);
  const IVec2 size = picture.size + 2 * kMargin;
  // Blank glyphs, such as spaces, and those too large for a page give an empty result, which Find
  // caches as well.
  if (picture.coverage.empty() || size.x > kPageSize || size.y > kPageSize) return {};

  // Must come before the page is fetched, since it can add a page or drop them all.
  const IVec2 corner = Reserve(size);
  const TexturePtr& page = pages_.back();
  Bitmap& texels = page->Edit({corner, corner + size});
  auto coverage = picture.coverage.begin();
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) {
      // Pages start out white and clear, so writing alpha is enough and the vertex tint gives the
      // colour.
      texels.At(corner.x + kMargin + x, corner.y + kMargin + y).a = *coverage++;
    }
  }
  const Rect uv{Vec2(corner) / float(kPageSize), Vec2(size) / float(kPageSize)};
  // The rectangle includes the margin, so it starts that much further left and lower to keep the
  // ink in place.
  return {page, {Rect{picture.offset - kMargin, size}, uv}};
}

IVec2 GlyphAtlas::Reserve(IVec2 size) {
  // With the cursor at 1000, a glyph 30 wide passes 1024 and opens a new shelf above the tallest
  // glyph of this one.
  if (cursor_.x + size.x > kPageSize) {
    cursor_ = {0, cursor_.y + shelfHeight_};
    shelfHeight_ = 0;
  }
  if (pages_.empty() || cursor_.y + size.y > kPageSize) {
    if (pages_.size() == kMaxPages) {
      // Cached glyphs point into the pages, so both are dropped together; glyphs are drawn again
      // when next asked for.
      glyphs_.clear();
      pages_.clear();
    }
    pages_.push_back(Texture::Create(Bitmap(kPageSize, kPageSize, {255, 255, 255, 0}), "Glyphs"));
    cursor_ = {0, 0};
    shelfHeight_ = 0;
  }
  const IVec2 corner = cursor_;
  cursor_.x += size.x;
  shelfHeight_ = std::max(shelfHeight_, size.y);
  return corner;
}

}  // namespace engine
