#pragma once

#include <span>

#include "engine/base/Color.h"
#include "engine/render/Resources.h"

namespace engine {

class PaintEdits;
class PaintView;

/// Where an emitter wants paint.
struct PaintHit {
  const PaintView& view;
  /// In the view's plane.
  Vec2 place;
  /// Keeps what is overwritten; null when that is not wanted.
  PaintEdits* edits;
};

/// A component that takes the hits of the emitter on its node or above it.
class HitReceiver {
 public:
  /// True when some texel changed.
  virtual bool HandleHit(const PaintHit& hit) = 0;
  /// How far from a hit's place its paint can land, along either side of the view's plane.
  virtual float Reach() const = 0;

 protected:
  ~HitReceiver() = default;
};

/// A painter that can be loaded with a brush.
class IHitTexture {
 public:
  virtual void ChangerPaintTexture(float radius) = 0;
  virtual void ChangerPaintTexture(std::span<const TexturePtr> textures) = 0;
  virtual void ChangerPaintTexture(Color color) = 0;

 protected:
  ~IHitTexture() = default;
};

}  // namespace engine
