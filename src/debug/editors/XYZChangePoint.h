#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/Handlers.h"

namespace engine {
class InputField;
}

/// Changes the number in a placement field by a sideways drag, unless the pieces follow the bones.
class XYZChangePoint : public engine::Component,
                       public engine::PressHandler,
                       public engine::DragHandler {
 public:
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent&) override { Start = false; }
  void Describe(engine::Fields& fields) override;

  engine::Handle<engine::InputField> Field;
  /// The change for each screen pixel.
  float t = 0.1f;

 private:
  bool Start = false;
  /// The pointer's x and the field's value as the drag began.
  float startX = 0;
  float startXT = 0;
};
