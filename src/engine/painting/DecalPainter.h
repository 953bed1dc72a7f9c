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
  /// What one thread lays and dyes: the footprint's runs in a band of its rows, in their order.
  /// Each has cache lines of its own, since its thread writes to it all along.
  struct alignas(64) Share {
    /// The first row and the end of the last.
    IVec2 rows{0};
    std::vector<DabRun> runs;
    /// For one run at a time, where texels may lie in two.
    std::vector<Color32> runPaint;
    bool changed = false;
  };

  Ink::Recipe CurrentRecipe() const;
  glm::mat3x2 Tiling(const PaintView& view, const Dab& dab) const;
  bool Paint(PaintableTexture& target, bool runsMayOverlap, PaintEdits* edits);
  /// Splits the footprint's rows into as many bands as the crew has threads, two or more, with
  /// about as many runs each, and gives each share the runs of its band.
  void ShareOut(int count);
  /// Lays and dyes `runs`, which lie in `rows` alone, from the first to just before the second.
  /// `runPaint` holds one run at a time.
  bool PaintRows(std::span<const DabRun> runs, IVec2 rows, std::vector<Color32>& runPaint,
                 Bitmap& texels, const Bitmap& fabric, bool runsMayOverlap);

  std::optional<Ink> ink_;
  /// Kept between dabs to spare allocations.
  Footprint footprint_;
  std::vector<Color32> runPaint_;
  std::vector<Share> shares_;
  /// The paint of the footprint's area, row after row, where no texel lies in two runs.
  std::vector<Color32> paint_;
  /// Of each row of the footprint's area: the first texel of its runs and the end of the last.
  std::vector<IVec2> rowSpans_;
  /// Of each row of the footprint's area.
  std::vector<int> runsInRow_;
};

}  // namespace engine
