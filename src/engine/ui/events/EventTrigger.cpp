/*
 * Passes UI events of a node on to listeners, stored in an array indexed by UiEvent. Announce
 * records the event for Current before it calls them. A press is remembered until it is lifted or
 * Update finds its finger off the node.
 */
#include "engine/ui/events/EventTrigger.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/events/UiRaycast.h"

namespace engine {

void EventTrigger::Describe(Fields& fields) {
  fields.Add("OnPointerDown", On(UiEvent::PointerDown)).Add("OnPointerUp", On(UiEvent::PointerUp));
  fields.Add("OnClick", On(UiEvent::Click)).Add("OnSubmit", On(UiEvent::Submit));
  fields.Add("OnBeginDrag", On(UiEvent::BeginDrag)).Add("OnDrag", On(UiEvent::Drag));
  fields.Add("OnEndDrag", On(UiEvent::EndDrag)).Add("OnPointerExit", onPointerExit);
}

void EventTrigger::OnPointerDown(const PointerEvent& event) {
  press_ = event;
  Announce(UiEvent::PointerDown, event);
}

void EventTrigger::OnPointerUp(const PointerEvent& event) {
  press_.reset();
  Announce(UiEvent::PointerUp, event);
}

void EventTrigger::Update() {
  if (!press_ || onPointerExit.Empty()) return;
  const auto touches = Input::Get().Touches();
  const auto touch = std::ranges::find(touches, press_->finger, &Touch::id);
  // A touch that is no longer listed is not reported as an exit.
  if (touch == touches.end() || PressTargetOf(FrontUiHit(touch->position)) == GetNode()) return;
  // Clearing the press before the call limits the exit to one for each press, even if the finger
  // slides back and off again.
  current_ = *std::exchange(press_, std::nullopt);
  current_.position = touch->position;
  onPointerExit(current_);
}

void EventTrigger::Announce(UiEvent kind, const PointerEvent& event) {
  current_ = event;
  On(kind)(event);
}

// Both ends are included, so the callers depend on the order of UiEvent. `onPointerExit` is
// outside the array: listening to it alone does not make the node take presses.
bool EventTrigger::Heard(UiEvent first, UiEvent last) const {
  return !std::all_of(&events_[static_cast<size_t>(first)], &events_[static_cast<size_t>(last)] + 1,
                      [](const Announcement& event) { return event.Empty(); });
}

}  // namespace engine
