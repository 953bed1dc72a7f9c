#pragma once

#include "engine/render/Resources.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Quads.h"

namespace engine {

/// Shows a sprite, or a plain colour without one. A sprite with slice borders keeps them.
class Image : public Graphic {
 public:
  SpritePtr sprite;
  /// Optional.
  MaterialPtr material;
  Fit fit = Fit::Stretch;
  /// The size of the slice borders or of the tiles, as a multiple of the sprite's own.
  float spriteScale = 1;
  /// The share of the picture that shows, from 0 to 1. A sliced sprite shortens and keeps its ends.
  float fillAmount = 1;
  FillFrom fillFrom = FillFrom::Left;

  void Draw(DrawList& list, const UiPaint& paint, const Mat4& toWorld) override;
  void Describe(Fields& fields) override;

 private:
  std::vector<Quad> Quads() const;
};

}  // namespace engine
