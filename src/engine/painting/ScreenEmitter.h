#pragma once

#include <optional>

#include "engine/painting/PaintEmitter.h"
#include "engine/painting/Stroke.h"

namespace engine {

class Camera;

/// Paints along the drag of a lone finger that came down while it ran; a second finger ends the
/// stroke. With `storeStates` it stores all states at the start of each stroke.
class ScreenEmitter : public PaintEmitter {
 public:
  void Describe(Fields& fields) override;

  /// Orthographic. Without one it is the main camera.
  Handle<Camera> camera;
  /// Between dabs, in hundredths of a world unit: pixels, on a screen of the design size.
  float interval = 4;
  /// When set, a stroke starts only where the front-most UI graphic lies on one of these layers.
  std::optional<LayerMask> startOn;

 protected:
  void Emit() override;
  void OnDisable() override;

 private:
  bool MayStartAt(Vec2 pixel) const;
  void ExtendTo(Vec2 pixel);

  std::optional<Stroke> stroke_;
};

}  // namespace engine
