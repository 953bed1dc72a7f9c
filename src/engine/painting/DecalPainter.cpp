#include "engine/painting/DecalPainter.h"

#include <algorithm>
#include <ranges>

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
      footprint_.Find(dab, surface, chart, target->Current()->Size(), ink_->Reach());
      if (!footprint_.runs.empty()) changed |= Paint(*target, chart.SharesTexels(), hit.edits);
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
  const Bitmap& fabric = target.Fabric();
  const TexelArea& area = footprint_.area;
  if (edits) edits->Keep(target.Current(), area);
  Bitmap& texels = target.Current()->Edit(area);
  if (!runsMayOverlap) {
    const IVec2 size = area.max - area.min;
    rowSpans_.assign(size.y, IVec2(area.max.x, area.min.x));
    // Only grown, since growing clears what it adds.
    paint_.resize(std::max(paint_.size(), size_t(size.x) * size.y));
  }

  // Rows are dyed independently of one another, so a dab over many runs, as on a finely meshed
  // figure, is shared out by rows. A texel in two runs still takes the dab from each in turn.
  Crew& crew = Crew::Get();
  if (footprint_.runs.size() < kRunsWorthSharing || crew.Size() == 1) {
    return PaintRows(footprint_.runs, {area.min.y, area.max.y}, runPaint_, texels, fabric,
                     runsMayOverlap);
  }
  ShareOut(crew.Size());
  crew.Share([&](int i) {
    Share& share = shares_[i];
    share.changed =
        PaintRows(share.runs, share.rows, share.runPaint, texels, fabric, runsMayOverlap);
  });
  return std::ranges::any_of(shares_, &Share::changed);
}

void DecalPainter::ShareOut(int count) {
  shares_.resize(count);
  const TexelArea& area = footprint_.area;
  runsInRow_.assign(area.max.y - area.min.y, 0);
  for (const DabRun& run : footprint_.runs) ++runsInRow_[run.texels.y - area.min.y];
  const size_t total = footprint_.runs.size();
  size_t before = 0;
  int row = area.min.y;
  for (int i = 0; i < count; ++i) {
    Share& share = shares_[i];
    share.rows.x = row;
    // Up to the row whose runs bring the count to this share's part of all of them.
    while (row < area.max.y && before < total * (i + 1) / count) {
      before += runsInRow_[row++ - area.min.y];
    }
    share.rows.y = i + 1 == count ? area.max.y : row;
    share.runs.clear();
  }
  for (const DabRun& run : footprint_.runs) {
    const auto share = std::ranges::find_if(
        shares_, [y = run.texels.y](const Share& share) { return y < share.rows.y; });
    share->runs.push_back(run);
  }
}

bool DecalPainter::PaintRows(std::span<const DabRun> runs, IVec2 rows,
                             std::vector<Color32>& runPaint, Bitmap& texels, const Bitmap& fabric,
                             bool runsMayOverlap) {
  const auto dye = [&](int y, int begin, std::span<const Color32> paint) {
    return Dye({&texels.At(begin, y), paint.size()}, paint, {&fabric.At(begin, y), paint.size()});
  };

  bool changed = false;
  if (runsMayOverlap) {
    // A texel that two runs share is dyed by each in turn.
    for (const DabRun& run : runs) {
      const auto [y, begin, end] = run.texels;
      runPaint.resize(end - begin);
      const auto laid = ink_->Lay(run, texels.Size(), runPaint);
      if (!laid.empty()) changed |= dye(y, begin + int(laid.data() - runPaint.data()), laid);
    }
    return changed;
  }

  // Each texel lies in one run at most, so all runs are laid first and then each row is dyed at
  // once, from its first run's first texel to its last run's last: what no run laid there is clear.
  const TexelArea& area = footprint_.area;
  for (const DabRun& run : runs) {
    IVec2& span = rowSpans_[run.texels.y - area.min.y];
    span = {std::min(span.x, run.texels.begin), std::max(span.y, run.texels.end)};
  }
  const int width = area.max.x - area.min.x;
  const auto paintAt = [&](int y, int begin, int end) {
    return std::span(paint_).subspan((y - area.min.y) * width + begin - area.min.x, end - begin);
  };
  for (int y = rows.x; y < rows.y; ++y) {
    if (const IVec2 span = rowSpans_[y - area.min.y]; span.x < span.y) {
      std::ranges::fill(std::as_writable_bytes(paintAt(y, span.x, span.y)), std::byte{});
    }
  }
  ink_->LayAll(runs, texels.Size(), area, paint_);
  for (int y = rows.x; y < rows.y; ++y) {
    if (const IVec2 span = rowSpans_[y - area.min.y]; span.x < span.y) {
      changed |= dye(y, span.x, paintAt(y, span.x, span.y));
    }
  }
  return changed;
}

}  // namespace engine
