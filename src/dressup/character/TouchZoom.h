#pragma once

#include <optional>

#include "core/types/Trans.h"
#include "engine/scene/Component.h"

/// Zooms the character with two fingers, from the size of its placement to twice that. It rests
/// while ControlManager does.
class TouchZoom : public engine::Component {
 public:
  /// The character's placement in the current camera state; or null.
  const Trans* NowTrans() const;
  float MinScale() const;
  float MaxScale() const { return 2 * MinScale(); }
  /// Moves the level's character back to that placement.
  void ResetState();

  void Describe(engine::Fields& fields) override;

  /// Pixels by which the fingers spread for each unit of scale.
  float ZoomScale = 100;

 protected:
  void Update() override;

 private:
  /// As things stood when the second finger came down, in world space.
  struct Pinch {
    float centreHeight;
    engine::Vec3 position;
    float scale;
  };

  void Zoom(engine::Node* character, float spread);
  /// Where a character that shrinks to `scale` stands: on its way back to the placement.
  engine::Vec3 ShrunkPosition(const engine::Node* character, float scale) const;

  std::optional<Pinch> pinch_;
  /// Between the fingers in the frame before, in pixels.
  float distance_ = 0;
};
