#pragma once

#include "engine/particles/Emitter.h"
#include "engine/render/Drawable.h"
#include "engine/render/Resources.h"

namespace engine {

/// Draws an emitter's particles as sprites in the plane of its node, which they follow. Disabling
/// it removes them.
class ParticleSystem : public Drawable {
 public:
  /// From the beginning, unless it is still emitting.
  void Play();
  /// Ends the emission; living particles play on.
  void Stop() { emitter_.StopEmitting(); }
  bool IsPlaying() const { return emitter_.IsEmitting() || emitter_.Count() > 0; }
  size_t ParticleCount() const { return emitter_.Count(); }

  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;

  EmitterSettings Settings;
  /// While off, Play does nothing.
  bool Emission = true;
  bool PlayOnEnable = true;
  /// Plain squares when null.
  SpritePtr Sprite;
  bool Additive = false;

 private:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

  Emitter emitter_;
};

}  // namespace engine
