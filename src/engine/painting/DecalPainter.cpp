#include "engine/painting/DecalPainter.h"

#include <algorithm>

#include "engine/base/Crew.h"
#include "engine/painting/Dye.h"
#include "engine/painting/PaintEdits.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// Enough runs that sharing them out saves more time than handing them out costs.
constexpr size_t kRunsWorthSharing = 512;

}  // namespace

bool DecalPainter::HandleHit(const PaintHit& hit) {
  if (const Ink::Recipe recipe = CurrentRecipe(); !ink_ || ink_->GetRecipe() != recipe) {
    ink_.emplace(recipe);
  }
  const Dab dab{hit.place, radius};
  if (tileTexture) ink_->SetTiling(Tiling(hit.view, dab));

  bool changed = false;
  for (const PaintView::Surface& surface : hit.view.Surfaces()) {
    for (PaintableTexture* target : surface.textures) {
      if (target->group != group || surface.triangles.empty()) continue;
      const Chart& chart = target->ChartOf(surface.mesh);
      under_.Find(dab, surface, chart, target->Current()->Size(), ink_->Reach());
      if (!under_.triangles.empty()) changed |= Paint(*target, chart.SharesTexels(), hit.edits);
    }
  }
  return changed;
}

void DecalPainter::Describe(Fields& fields) {
  fields.Add("Radius", radius).Add("Texture", texture).Add("Shape", shape).Add("Color", color);
  fields.Add("Opacity", opacity).Add("Group", group);
}

Ink::Recipe DecalPainter::CurrentRecipe() const {
  const Color faded = Color::White().WithAlpha(opacity);
  if (blend.mode == PaintBlend::Mode::ReplaceCustom) {
    return {blend.texture, Ink::Placement::Surface, shape, blend.color * faded};
  }
  if (tileTexture) return {tileTexture, Ink::Placement::Tiled, shape, color * faded};
  return {texture, Ink::Placement::Dab, shape, color * faded};
}

glm::mat3x2 DecalPainter::Tiling(const PaintView& view, const Dab& dab) const {
  const auto tileAt = [&](Vec2 inDab) {
    const Vec3 point = view.ToWorld(dab.centre + (inDab * 2.f - 1.f) * dab.radius);
    return Vec2(tileTransform ? tileTransform->ToLocal(point) : point);
  };
  const Vec2 origin = tileAt({0, 0});
  return {tileAt({1, 0}) - origin, tileAt({0, 1}) - origin, origin};
}

bool DecalPainter::Paint(PaintableTexture& target, bool runsMayOverlap, PaintEdits* edits) {
  // Rows are found, laid and dyed independently of one another, so a dab over many runs, as on a
  // finely meshed figure, is shared out by rows. A texel in two runs still takes the dab from each
  // in turn.
  Crew& crew = Crew::Get();
  shares_.resize(crew.Size());
  const bool alone = under_.RunCount() < kRunsWorthSharing || crew.Size() == 1;
  const std::span<Share> shares = alone ? std::span(&shares_.back(), 1) : std::span(shares_);
  if (alone) {
    shares_.back().footprint.Find(under_);
  } else {
    ShareOut();
    crew.Share([&](int i) { shares_[i].footprint.Find(under_, shares_[i].rows); });
  }
  TexelArea area{IVec2(std::numeric_limits<int>::max()), IVec2(std::numeric_limits<int>::min())};
  for (const Share& share : shares) {
    if (share.footprint.runs.empty()) continue;
    area = {glm::min(area.min, share.footprint.area.min),
            glm::max(area.max, share.footprint.area.max)};
  }
  if (area.min.x > area.max.x) return false;

  const Bitmap& fabric = target.Fabric();
  if (edits) edits->Keep(target.Current(), area);
  Bitmap& texels = target.Current()->Edit(area);
  if (alone) return PaintShare(shares_.back(), texels, fabric, runsMayOverlap);
  crew.Share(
      [&](int i) { shares_[i].changed = PaintShare(shares_[i], texels, fabric, runsMayOverlap); });
  return std::ranges::any_of(shares_, &Share::changed);
}

void DecalPainter::ShareOut() {
  const int count = int(shares_.size());
  int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
  for (const DabTriangles::Triangle& triangle : under_.triangles) {
    top = std::min(top, triangle.runs.front().y);
    bottom = std::max(bottom, triangle.runs.back().y + 1);
  }
  // Only roughly, which is enough to even out the bands: a triangle's runs are taken to lie one in
  // each of its rows.
  runsInRow_.assign(bottom - top + 1, 0);
  size_t total = 0;
  for (const DabTriangles::Triangle& triangle : under_.triangles) {
    ++runsInRow_[triangle.runs.front().y - top];
    --runsInRow_[triangle.runs.back().y + 1 - top];
    total += triangle.runs.back().y + 1 - triangle.runs.front().y;
  }
  size_t before = 0;
  int row = top, reaching = 0;
  for (int i = 0; i < count; ++i) {
    Share& share = shares_[i];
    share.rows.x = row;
    // Up to the row whose runs bring the count to this share's part of all of them.
    while (row < bottom && before < total * (i + 1) / count) {
      reaching += runsInRow_[row++ - top];
      before += reaching;
    }
    share.rows.y = i + 1 == count ? bottom : row;
  }
}

bool DecalPainter::PaintShare(Share& share, Bitmap& texels, const Bitmap& fabric,
                              bool runsMayOverlap) const {
  const Footprint& footprint = share.footprint;
  const std::span<const DabRun> runs = footprint.runs;
  if (runs.empty()) return false;
  const auto dye = [&](int y, int begin, std::span<const Color32> paint) {
    return Dye({&texels.At(begin, y), paint.size()}, paint, {&fabric.At(begin, y), paint.size()});
  };

  bool changed = false;
  if (runsMayOverlap) {
    // A texel that two runs share is dyed by each in turn.
    for (const DabRun& run : runs) {
      const auto [y, begin, end] = run.texels;
      share.runPaint.resize(end - begin);
      const auto laid = ink_->Lay(run, texels.Size(), share.runPaint);
      if (!laid.empty()) changed |= dye(y, begin + int(laid.data() - share.runPaint.data()), laid);
    }
    return changed;
  }

  // Each texel lies in one run at most, so all runs are laid first and then each row is dyed at
  // once, from the first texel laid to the last: what no run laid between is clear.
  const TexelArea& area = footprint.area;
  const IVec2 size = area.max - area.min;
  share.rowSpans.assign(size.y, IVec2(area.max.x, area.min.x));
  share.laidSpans.assign(size.y, IVec2(area.max.x, area.min.x));
  // Only grown, since growing clears what it adds.
  share.paint.resize(std::max(share.paint.size(), size_t(size.x) * size.y));
  for (const DabRun& run : runs) {
    IVec2& span = share.rowSpans[run.texels.y - area.min.y];
    span = {std::min(span.x, run.texels.begin), std::max(span.y, run.texels.end)};
  }
  const auto paintAt = [&](int y, IVec2 span) {
    return std::span(share.paint)
        .subspan((y - area.min.y) * size.x + span.x - area.min.x, span.y - span.x);
  };
  for (int y = area.min.y; y < area.max.y; ++y) {
    if (const IVec2 span = share.rowSpans[y - area.min.y]; span.x < span.y) {
      std::ranges::fill(std::as_writable_bytes(paintAt(y, span)), std::byte{});
    }
  }
  ink_->LayAll(runs, texels.Size(), area, share.paint, share.laidSpans);
  // Only what was laid, since the rest of each row is clear.
  for (int y = area.min.y; y < area.max.y; ++y) {
    if (const IVec2 span = share.laidSpans[y - area.min.y]; span.x < span.y) {
      changed |= dye(y, span.x, paintAt(y, span));
    }
  }
  return changed;
}

}  // namespace engine
