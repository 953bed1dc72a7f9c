#pragma once

#include "engine/render/Resources.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Quads.h"

namespace engine {

/// Shows a texture, or a plain colour without one.
class RawImage : public Graphic {
 public:
  TexturePtr texture;
  /// The part of the texture that shows.
  Rect uv = kWholeUv;
  Fit fit = Fit::Stretch;

  void Draw(DrawList& list, const UiPaint& paint, const Mat4& toWorld) override;
  void Describe(Fields& fields) override;
};

}  // namespace engine
