/*
 * Finds the node that should get a UI event and calls the handlers on it. The target functions
 * climb from the hit node through its parents, while SendUiEvent stays on the node it is given.
 * Both count a component as a handler only if it is running and currently takes that kind of
 * event.
 */
#include "engine/ui/events/UiEvents.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

bool Takes(const PressHandler& handler) { return handler.TakesPresses(); }
bool Takes(const DragHandler& handler) { return handler.TakesDrags(); }

template <class Handler>
Handler* AsWilling(Component* component) {
  // Handlers are not Components themselves, so this casts across to another base of the same
  // object. A null component gives null.
  auto* handler = dynamic_cast<Handler*>(component);
  return handler && component->IsRunning() && Takes(*handler) ? handler : nullptr;
}

/// A handler may remove or disable those after it.
template <class Handler, class Visit>
void ForEach(const Node& node, Visit visit) {
  // Handles are collected first, because a handler may change the node's component list during the
  // loop. AsWilling is asked again just before each visit and so skips a component that has
  // stopped running meanwhile.
  std::vector<Handle<Component>> components;
  for (const auto& component : node.Components()) components.emplace_back(component.get());
  for (Component* component : components) {
    if (Handler* handler = AsWilling<Handler>(component)) visit(*handler);
  }
}

template <class Handler>
bool Has(const Node& node) {
  return std::ranges::any_of(node.Components(),
                             [](const auto& each) { return AsWilling<Handler>(each.get()); });
}

template <class Handler>
void Send(const Node& node, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& event) {
  ForEach<Handler>(node, [&](Handler& handler) { (handler.*method)(event); });
}

}  // namespace

void SendUiEvent(Node* node, UiEvent kind, const PointerEvent& event) {
  if (!node) return;
  switch (kind) {
    case UiEvent::PointerDown:
      return Send(*node, &PressHandler::OnPointerDown, event);
    case UiEvent::PointerUp:
      return Send(*node, &PressHandler::OnPointerUp, event);
    case UiEvent::Click:
      return Send(*node, &PressHandler::OnClick, event);
    case UiEvent::Submit:
      // OnSubmit has no parameter, so `event` is ignored here.
      return ForEach<PressHandler>(*node, [](PressHandler& handler) { handler.OnSubmit(); });
    case UiEvent::BeginDrag:
      return Send(*node, &DragHandler::OnBeginDrag, event);
    case UiEvent::Drag:
      return Send(*node, &DragHandler::OnDrag, event);
    case UiEvent::EndDrag:
      return Send(*node, &DragHandler::OnEndDrag, event);
  }
}

Node* PressTargetOf(Node* hit) {
  while (hit && !Has<PressHandler>(*hit)) hit = hit->Parent();
  return hit;
}

// Climbs until all the drag handlers on a node suit the direction. An upward drag on a horizontal
// list inside a vertical one thus goes to the outer list. If no node suits, the nearest one with a
// handler gets the drag, and without any the result is null.
Node* DragTargetOf(Node* hit, Vec2 direction) {
  Node* nearest = nullptr;
  for (Node* node = hit; node; node = node->Parent()) {
    if (!Has<DragHandler>(*node)) continue;
    bool suits = true;
    // Visits them all without stopping at the first refusal.
    ForEach<DragHandler>(*node, [&](DragHandler& handler) { suits &= handler.Suits(direction); });
    if (suits) return node;
    if (!nearest) nearest = node;
  }
  return nearest;
}

// Goes on past the first node with a handler, so that outer scroll views also learn of a touch on
// something inside them.
void AnnounceTouch(const PointerEvent& event) {
  for (Node* node = event.hit; node; node = node->Parent()) {
    Send(*node, &DragHandler::OnTouched, event);
  }
}

}  // namespace engine
