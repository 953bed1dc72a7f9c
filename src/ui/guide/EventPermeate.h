#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/UiEvents.h"

/// On an overlay: lets the presses that land over `target` through to it, and swallows the rest. A
/// click passes as a submit and then a click.
class EventPermeate : public engine::Component, public engine::PressHandler {
 public:
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnClick(const engine::PointerEvent& event) override;
  void Describe(engine::Fields& fields) override;

  engine::Handle<engine::Node> target;
  /// After each event that was passed, so up to four times for a tap.
  engine::Callback<> ClickAction;

 private:
  void Pass(engine::UiEvent kind, const engine::PointerEvent& event);
};
