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
      footprint_.Find(dab, surface, target->ChartOf(surface.mesh), target->Current()->Size());
      if (!footprint_.runs.empty()) changed |= Paint(*target, hit.edits);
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

bool DecalPainter::Paint(PaintableTexture& target, PaintEdits* edits) {
  const Bitmap& fabric = target.Fabric();
  if (edits) edits->Keep(target.Current(), footprint_.area);
  Bitmap& texels = target.Current()->Edit(footprint_.area);
  paint_.resize(texels.Width());

  // Runs that continue one another along a row, as those of neighbouring triangles do, are dyed
  // together, from the first texel that any of them laid to the last.
  bool changed = false;
  TexelRun joined{0, 0, 0};
  TexelRun laid = joined;
  const auto dyeJoined = [&] {
    const auto [y, begin, end] = laid;
    if (begin >= end) return;
    const auto paint = std::span(paint_).subspan(begin - joined.begin, end - begin);
    changed |=
        Dye({&texels.At(begin, y), paint.size()}, paint, {&fabric.At(begin, y), paint.size()});
  };
  for (const DabRun& run : footprint_.runs) {
    const auto [y, begin, end] = run.texels;
    if (y != joined.y || begin != joined.end) {
      dyeJoined();
      joined = laid = {y, begin, begin};
    }
    const auto paint = std::span(paint_).subspan(begin - joined.begin, end - begin);
    if (const auto some = ink_->Lay(run, texels.Size(), paint); !some.empty()) {
      const int first = begin + int(some.data() - paint.data());
      if (laid.begin == laid.end) {
        laid.begin = first;
      } else {
        // What the ink left between this run's paint and the last one's is clear.
        std::fill(&paint_[laid.end - joined.begin], &paint_[first - joined.begin], Color32{});
      }
      laid.end = first + int(some.size());
    }
    joined.end = end;
  }
  dyeJoined();
  return changed;
}

}  // namespace engine
