#include "engine/painting/DecalPainter.h"

#include "engine/painting/Dye.h"
#include "engine/painting/PaintEdits.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/scene/Fields.h"

namespace engine {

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
  const auto dye = [&](int y, int begin, std::span<const Color32> paint) {
    return Dye({&texels.At(begin, y), paint.size()}, paint, {&fabric.At(begin, y), paint.size()});
  };

  bool changed = false;
  if (runsMayOverlap) {
    // A texel that two runs share is dyed by each in turn.
    for (const DabRun& run : footprint_.runs) {
      const auto [y, begin, end] = run.texels;
      paint_.resize(end - begin);
      const auto laid = ink_->Lay(run, texels.Size(), paint_);
      if (!laid.empty()) changed |= dye(y, begin + int(laid.data() - paint_.data()), laid);
    }
    return changed;
  }

  // Each texel lies in one run at most, so all runs are laid first and then each row is dyed at
  // once, from its first run's first texel to its last run's last: what no run laid there is clear.
  const IVec2 size = area.max - area.min;
  rowSpans_.assign(size.y, IVec2(area.max.x, area.min.x));
  for (const DabRun& run : footprint_.runs) {
    IVec2& span = rowSpans_[run.texels.y - area.min.y];
    span = {std::min(span.x, run.texels.begin), std::max(span.y, run.texels.end)};
  }
  // Only grown, since growing clears what it adds.
  paint_.resize(std::max(paint_.size(), size_t(size.x) * size.y));
  const auto paintAt = [&](int y, int begin, int end) {
    return std::span(paint_).subspan((y - area.min.y) * size.x + begin - area.min.x, end - begin);
  };
  for (int y = area.min.y; y < area.max.y; ++y) {
    if (const IVec2 span = rowSpans_[y - area.min.y]; span.x < span.y) {
      std::ranges::fill(std::as_writable_bytes(paintAt(y, span.x, span.y)), std::byte{});
    }
  }
  ink_->LayAll(footprint_.runs, texels.Size(), area, paint_);
  for (int y = area.min.y; y < area.max.y; ++y) {
    if (const IVec2 span = rowSpans_[y - area.min.y]; span.x < span.y) {
      changed |= dye(y, span.x, paintAt(y, span.x, span.y));
    }
  }
  return changed;
}

}  // namespace engine
