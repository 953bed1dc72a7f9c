#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/events/UiEvents.h"

namespace engine {

/// Announces the UI events of its node. It takes presses, or drags, only while something listens to
/// one of their events.
class EventTrigger : public Component, public PressHandler, public DragHandler {
 public:
  using Announcement = Event<const PointerEvent&>;

  Announcement& On(UiEvent kind) { return events_[static_cast<size_t>(kind)]; }
  /// The event being announced, for methods that a template binds and that so get no argument.
  const PointerEvent& Current() const { return current_; }

  /// The finger that pressed the node has slid off it.
  Announcement onPointerExit;

  void Describe(Fields& fields) override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override { Announce(UiEvent::Click, event); }
  void OnSubmit() override { Announce(UiEvent::Submit, {}); }
  void OnBeginDrag(const PointerEvent& event) override { Announce(UiEvent::BeginDrag, event); }
  void OnDrag(const PointerEvent& event) override { Announce(UiEvent::Drag, event); }
  void OnEndDrag(const PointerEvent& event) override { Announce(UiEvent::EndDrag, event); }
  bool TakesPresses() const override { return Heard(UiEvent::PointerDown, UiEvent::Submit); }
  bool TakesDrags() const override { return Heard(UiEvent::BeginDrag, UiEvent::EndDrag); }

 protected:
  void Update() override;

 private:
  void Announce(UiEvent kind, const PointerEvent& event);
  bool Heard(UiEvent first, UiEvent last) const;

  std::array<Announcement, static_cast<size_t>(UiEvent::EndDrag) + 1> events_;
  PointerEvent current_;
  /// The press, while its finger is on the node.
  std::optional<PointerEvent> press_;
};

}  // namespace engine
