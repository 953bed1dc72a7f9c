#pragma once

#include "engine/base/Bitmap.h"
#include "engine/render/Resources.h"
#include "engine/scene/Component.h"

namespace engine {

class Chart;

/// The texture that paint goes into, shown as the main texture of its node's first material.
///
/// Paint dyes the picture that it started from, the fabric, so that seams and shading stay visible
/// through it. It never changes a texel's alpha.
class PaintableTexture : public Component {
 public:
  /// Starts again from white.
  void Clear() { Replace(nullptr); }
  /// Starts again from `picture` (white when null) times `tint`, in a new texture: whoever still
  /// holds the previous one keeps that painting, and neither paint nor undo shows there any more.
  /// With `painting` the new texture starts as a copy of that, at this size, over the same fabric:
  /// paint made on it before carries on here.
  void Replace(const TexturePtr& picture, Color tint = {}, const TexturePtr& painting = {});
  /// Paint reaches a texel by the mask's red times its alpha there; everywhere when null.
  void SetMask(TexturePtr mask);

  /// Without an earlier `Replace` it starts from what the material shows.
  const TexturePtr& Current();
  /// The fabric's colour, with the mask as its alpha.
  const Bitmap& Fabric();
  /// Where the triangles of `mesh` lie in this texture.
  const Chart& ChartOf(const MeshPtr& mesh);

  void Describe(Fields& fields) override;

  /// A new size holds from the next `Replace` on.
  int width = 512;
  int height = 512;
  /// Only painters of the same group reach it.
  int group = 0;

 private:
  TexturePtr texture_;
  TexturePtr mask_;
  Bitmap fabric_;
  bool maskApplied_ = false;
  MeshPtr chartedMesh_;
  std::shared_ptr<const Chart> chart_;
};

}  // namespace engine
