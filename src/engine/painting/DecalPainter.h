#pragma once

#include <optional>

#include "engine/painting/HitReceiver.h"
#include "engine/painting/Ink.h"
#include "engine/scene/Component.h"

namespace engine {

/// How a painter's dab meets what is there.
struct PaintBlend {
  enum class Mode {
    /// Lays the painter's own texture and colour over it.
    Alpha = 0,
    /// Reveals `texture` times `color`, which is stretched over the whole painted texture.
    ReplaceCustom = 9,
  };

  Mode mode = Mode::Alpha;
  Color color;
  TexturePtr texture;
};

/// Draws one dab at each hit, on every paintable texture of its group that lies under it.
class DecalPainter : public Component, public HitReceiver {
 public:
  bool HandleHit(const PaintHit& hit) override;
  float Reach() const override { return radius; }
  void Describe(Fields& fields) override;

  /// Half the dab's side, in world units.
  float radius = 0.1f;
  /// Stretched over the dab.
  TexturePtr texture;
  /// See `Ink::Recipe::shape`.
  TexturePtr shape;
  Color color;
  /// Of one dab; those of a stroke add up.
  float opacity = 1;
  /// Takes the place of `texture`: it repeats once per unit of the x and y of `tileTransform`, or
  /// of the world.
  TexturePtr tileTexture;
  Handle<Node> tileTransform;
  PaintBlend blend;
  int group = 0;

 private:
  /// What one thread finds, lays and dyes: the dab's texels in a band of rows, in their order. Each
  /// has cache lines of its own, since its thread writes to it all along.
  struct alignas(64) Share {
    /// The first row and the end of the last.
    IVec2 rows{0};
    Footprint footprint;
    /// The paint of the footprint's area, row after row, where no texel lies in two runs.
    std::vector<Color32> paint;
    /// Of each row of the footprint's area: the first texel of its runs and the end of the last.
    std::vector<IVec2> rowSpans;
    /// The same of the texels that the ink filled.
    std::vector<IVec2> laidSpans;
    /// For one run at a time, where texels may lie in two.
    std::vector<Color32> runPaint;
    bool changed = false;
  };

  Ink::Recipe CurrentRecipe() const;
  glm::mat3x2 Tiling(const PaintView& view, const Dab& dab) const;
  /// Paints the dab's texels on `target`, whose chart says whether a texel may lie in two runs.
  bool Paint(PaintableTexture& target, bool runsMayOverlap, PaintEdits* edits);
  /// Splits the rows of the triangles under the dab into a band for each share, with about as many
  /// runs each.
  void ShareOut();
  /// Lays and dyes the share's footprint.
  bool PaintShare(Share& share, Bitmap& texels, const Bitmap& fabric, bool runsMayOverlap) const;

  std::optional<Ink> ink_;
  /// Kept between dabs to spare allocations.
  DabTriangles under_;
  /// One for each thread of the crew. The last is the calling thread's, which also paints a dab
  /// alone.
  std::vector<Share> shares_;
  /// Of each row that the triangles under the dab reach, and one more: how many more runs reach
  /// it than the row before, counting one run a row for each triangle.
  std::vector<int> runsInRow_;
};

}  // namespace engine
