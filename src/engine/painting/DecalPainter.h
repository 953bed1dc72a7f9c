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
  Ink::Recipe CurrentRecipe() const;
  glm::mat3x2 Tiling(const PaintView& view, const Dab& dab) const;
  bool Paint(PaintableTexture& target, bool runsMayOverlap, PaintEdits* edits);

  std::optional<Ink> ink_;
  /// Kept between dabs to spare allocations.
  Footprint footprint_;
  std::vector<Color32> paint_;
  /// Of each row of the footprint's area: the first texel of its runs and the end of the last.
  std::vector<IVec2> rowSpans_;
};

}  // namespace engine
