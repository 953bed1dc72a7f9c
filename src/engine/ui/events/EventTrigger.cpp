#include "engine/ui/events/EventTrigger.h"

#include "engine/scene/Fields.h"

namespace engine {

void EventTrigger::Describe(Fields& fields) {
  fields.Add("OnPointerDown", On(UiEvent::PointerDown)).Add("OnPointerUp", On(UiEvent::PointerUp));
  fields.Add("OnClick", On(UiEvent::Click)).Add("OnSubmit", On(UiEvent::Submit));
  fields.Add("OnBeginDrag", On(UiEvent::BeginDrag)).Add("OnDrag", On(UiEvent::Drag));
  fields.Add("OnEndDrag", On(UiEvent::EndDrag));
}

void EventTrigger::Announce(UiEvent kind, const PointerEvent& event) {
  current_ = event;
  On(kind)(event);
}

bool EventTrigger::Heard(UiEvent first, UiEvent last) const {
  return !std::all_of(&events_[static_cast<size_t>(first)], &events_[static_cast<size_t>(last)] + 1,
                      [](const Announcement& event) { return event.Empty(); });
}

}  // namespace engine
