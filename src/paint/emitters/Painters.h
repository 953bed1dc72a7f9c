#pragma once

#include "engine/painting/DecalPainter.h"

/// Sprays the brush's colour or stamps its picture. Only painters of group 0 take the colour.
class MyPaintDecal : public engine::DecalPainter, public engine::IHitTexture {
 public:
  void ChangerPaintTexture(float brushRadius) override;
  /// The picture and then the outline; what is left out stays as it is.
  void ChangerPaintTexture(std::span<const engine::TexturePtr> param) override;
  void ChangerPaintTexture(engine::Color brushColor) override;

  void Describe(engine::Fields& fields) override;

  float RadiusMul = 1;
};

/// Scatters the brush's picture as a tile that lies on its own node, which jumps and turns at
/// intervals so that further strokes add new flecks.
class MyPaintParticle : public MyPaintDecal {
 public:
  using MyPaintDecal::ChangerPaintTexture;
  void ChangerPaintTexture(std::span<const engine::TexturePtr> param) override;

  void Describe(engine::Fields& fields) override;

  /// World units from the origin.
  engine::Vec2 RandomRangePos{0};
  /// Degrees either way; only z is used.
  engine::Vec3 RandomRangeRot{0};
  /// Seconds.
  float PosRefreshInterval = 1;

 protected:
  void Update() override;

 private:
  float startTime = 0;
};

/// Reveals the brush's picture, which stays put on the cloth.
class MyPaintReplaceImage : public MyPaintDecal {
 public:
  using MyPaintDecal::ChangerPaintTexture;
  void ChangerPaintTexture(std::span<const engine::TexturePtr> param) override;
  void ChangerPaintTexture(engine::Color brushColor) override;
};
