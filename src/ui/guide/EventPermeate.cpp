/*
 * Forwards pointer events from an overlay to one target beneath it; each handler goes through
 * Pass, which tests the position and then sends.
 */
#include "ui/guide/EventPermeate.h"

#include "engine/scene/Fields.h"
#include "engine/ui/events/UiRaycast.h"

using engine::PointerEvent;
using engine::UiEvent;

void EventPermeate::OnPointerDown(const PointerEvent& event) { Pass(UiEvent::PointerDown, event); }

void EventPermeate::OnPointerUp(const PointerEvent& event) { Pass(UiEvent::PointerUp, event); }

void EventPermeate::OnClick(const PointerEvent& event) {
  Pass(UiEvent::Submit, event);
  Pass(UiEvent::Click, event);
}

void EventPermeate::Describe(engine::Fields& fields) { fields.Add("target", target); }

void EventPermeate::Pass(UiEvent kind, const PointerEvent& event) {
  // The target need only be among the hits, not the topmost, since the overlay may cover it.
  if (std::ranges::count(engine::RaycastUi(event.position), target.Get()) == 0) return;
  engine::SendUiEvent(target, kind, event);
  // Comes after the sending, so listeners run once the target has had the event.
  ClickAction();
}
