/*
 * Caches the steps from a string to textured quads, and draws them as shadow, outline and fill.
 * Set stores the inputs and drops the results that depend on them; lines, measurements and quads
 * are then rebuilt when first asked for. Quads are found in the GlyphAtlas at a given pixel scale
 * and grouped by page, and are found again when the scale or spread changes or when the atlas has
 * freed a page.
 */
#include "engine/ui/text/TextBlock.h"

#include <algorithm>

#include "engine/ui/graphics/DrawQuads.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine {
namespace {

/// Layout asks for a text's unwrapped size and for its height at the present width.
constexpr size_t kKeptMeasurements = 2;

// Atlas keys hold whole quarter pixels, so 0.5 becomes 2 and nearly equal sizes share one drawn
// glyph.
int ToSteps(float pixels) { return std::lround(pixels * GlyphAtlas::kStepsPerPixel); }

/// Moves `toWorld` by less than a pixel, so that its origin falls on a pixel's corner in `view`.
Mat4 SnapToPixels(Mat4 toWorld, const View& view) {
  const Mat4 worldToClip = view.projection * view.worldToCamera;
  Vec4 clip = worldToClip * toWorld[3];
  // An origin at or behind the camera plane has no usable pixel position, and dividing by its w
  // would give nonsense.
  if (clip.w <= 0) return toWorld;
  const Vec2 half = Vec2(view.size) / 2.f;
  // Rounds to the nearest pixel. The extra 0.01 keeps an origin that hovers around a half from
  // jumping: 10.495 and 10.505 both give 11.
  const Vec2 pixel = glm::floor((Vec2(clip) / clip.w + 1.f) * half + 0.51f);
  // Depth and w stay as they were, so the origin only slides across the screen.
  clip = Vec4((pixel / half - 1.f) * clip.w, clip.z, clip.w);
  toWorld[3] = Vec4(Vec3(glm::inverse(worldToClip) * clip), 1);
  return toWorld;
}

}  // namespace

void TextBlock::Set(const std::string& text, const TextStyle& style, const Rect& box,
                    Alignment alignment) {
  // Another region can call for other faces, so the same string is then shaped again.
  const bool reshape = text != text_ || region_ != Fonts::Get().Region();
  if (!reshape && style == style_ && box == box_ && alignment == alignment_) return;
  if (reshape) {
    text_ = text;
    region_ = Fonts::Get().Region();
    shaped_ = ShapeText(text_);
  }
  // Measurements depend on the glyphs and the style but not on the box or alignment, so they
  // outlive a mere resize.
  if (reshape || style != style_) measurements_.clear();
  style_ = style;
  box_ = box;
  alignment_ = alignment;
  layout_.reset();
  // This also sets their scale to 0, so Refresh finds the glyphs again at the next positive scale.
  fill_ = outline_ = {};
}

const TextLayout& TextBlock::Layout() {
  if (!layout_) layout_ = LayOutText(shaped_.glyphs, style_, box_.size);
  return *layout_;
}

Vec2 TextBlock::Measure(float width) {
  const auto known = std::ranges::find(measurements_, width, &Measurement::width);
  if (known != measurements_.end()) return known->extent;
  TextStyle fullSize = style_;
  // With no least size LayOutText does not shrink, so the extent is that of the full size.
  fullSize.minSize = 0;
  if (measurements_.size() == kKeptMeasurements) measurements_.erase(measurements_.begin());
  measurements_.push_back(
      {width, LayOutText(shaped_.glyphs, fullSize, {width, kUnbounded}).extent});
  return measurements_.back().extent;
}

Vec2 TextBlock::EndPoint() {
  const TextLayout& layout = Layout();
  const Vec2 share = LeadingShare(alignment_);
  // An empty text has no extent, yet a caret needs the height of one line.
  const float height = std::max(layout.extent.y, layout.lineHeight);
  // The share is the part of the free height that lies above the text. In a box 100 high with text
  // 40 high, a share of 0.25 leaves 15 above and 45 below.
  const float bottom = box_.min.y + (box_.size.y - height) * (1 - share.y);
  float x = box_.min.x + box_.size.x * share.x;
  if (!layout.lines.empty()) {
    x = LineOrigin(layout, layout.lines.size() - 1, box_, alignment_).x;
    // Runs past the line's own end to count trailing blanks, so the end point moves on when a
    // space is typed.
    for (size_t i = layout.lines.back().begin; i < shaped_.glyphs.size(); ++i) {
      x += shaped_.glyphs[i].advance * layout.size;
    }
  }
  return {x, bottom + layout.lineHeight / 2};
}

bool TextBlock::Ink::Stale() const {
  return std::ranges::any_of(batches, [](const Batch& batch) { return batch.page.expired(); });
}

void TextBlock::Refresh(Ink& ink, float pixelsPerUnit, float spread) {
  if (ink.pixelsPerUnit == pixelsPerUnit && ink.spread == spread && !ink.Stale()) return;
  ink = {pixelsPerUnit, spread};
  Find(ink);
  // The atlas may have started afresh part of the way through this text.
  if (ink.Stale()) {
    ink.batches.clear();
    Find(ink);
  }
}

// Appends to the ink's batches, which must be empty beforehand. The pen moves in pixels, and the
// finished quads are converted back to the box's units.
void TextBlock::Find(Ink& ink) {
  const TextLayout& layout = Layout();
  const float em = layout.size * ink.pixelsPerUnit;
  const Texture* batchPage = nullptr;
  for (size_t line = 0; line < layout.lines.size(); ++line) {
    Vec2 pen = LineOrigin(layout, line, box_, alignment_) * ink.pixelsPerUnit;
    for (size_t i = layout.lines[line].begin; i < layout.lines[line].end; ++i) {
      const ShapedGlyph& glyph = shaped_.glyphs[i];
      const Vec2 exact = pen + glyph.offset * em;
      pen.x += glyph.advance * em;
      if (!glyph.face || glyph.blank) continue;

      // Baselines fall on whole pixels; half pixels along them keep the spacing even.
      const float x = std::round(exact.x * 2) / 2;
      // An exact x of 10.3 rounds to 10.5, which gives whole pixel 10 and a shift of 2 steps; 10.8
      // rounds to 11 with no shift.
      const Vec2 whole(std::floor(x), std::round(exact.y));
      auto [page, quad] =
          GlyphAtlas::Get().Find({glyph.face, glyph.id, ToSteps(em), ToSteps(x - whole.x),
                                  ToSteps(ink.spread * ink.pixelsPerUnit)});
      if (!page) continue;
      quad.place = {(whole + quad.place.min) / ink.pixelsPerUnit,
                    quad.place.size / ink.pixelsPerUnit};
      // Only a change of page from one glyph to the next opens a batch, so a page can occur in
      // several batches.
      if (page.get() != batchPage) {
        ink.batches.push_back({page});
        batchPage = page.get();
      }
      ink.batches.back().quads.push_back(quad);
    }
  }
}

void TextBlock::Draw(DrawList& list, const TextPaint& paint, float pixelsPerUnit,
                     const Mat4& toWorld) {
  if (shaped_.glyphs.empty()) return;
  const auto draw = [&](const Ink& ink, Color color, Vec2 offset) {
    if (color.a <= 0) return;
    Mat4 moved = toWorld;
    moved[3] = toWorld * Vec4(offset, 0, 1);
    // Snapping comes after the offset, so the shadow's origin falls on a whole pixel too.
    moved = SnapToPixels(moved, list.GetView());
    for (const Batch& batch : ink.batches) {
      // Finding the outline may have made the atlas free a page of the fill. Such a batch is left
      // out here, and the next Refresh sees it as stale.
      if (TexturePtr page = batch.page.lock()) DrawQuads(list, batch.quads, color, {page}, moved);
    }
  };
  const bool outlined = paint.outlineWidth > 0;
  Refresh(fill_, pixelsPerUnit, 0);
  if (outlined) Refresh(outline_, pixelsPerUnit, paint.outlineWidth);

  // Later layers cover earlier ones, so the fill comes last. An outlined text casts the shadow of
  // its fattened shape.
  draw(outlined ? outline_ : fill_, paint.shadowColor, paint.shadowOffset);
  if (outlined) draw(outline_, paint.outlineColor, {});
  draw(fill_, paint.color, {});
}

}  // namespace engine
