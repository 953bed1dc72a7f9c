#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/events/Handlers.h"

/// A touch area of the colour picker. It raises `Click` at a press and all through a drag.
class ColorPickClick : public engine::Component,
                       public engine::PressHandler,
                       public engine::DragHandler {
 public:
  void OnPointerDown(const engine::PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const engine::PointerEvent& event) override;
  void Describe(engine::Fields& fields) override;

  engine::Event<> Click;
  /// The finger's last place in the node's own space; it may lie outside the area.
  engine::Vec3 ClickPoint{0};
};
