/*
 * Follows a finger from its press on the UI to its lift and sends the resulting events. Route runs
 * in the scene's input phase and passes touches to Press, Move and Lift, which share a Finger
 * record kept by touch id. The record holds the node that was pressed and the one being dragged,
 * which may differ. The frame of the last click is shared by all fingers.
 */
#include "engine/ui/events/TouchRouter.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/UiEvents.h"
#include "engine/ui/events/UiRaycast.h"

namespace engine {
namespace {

/// In canvas units: a tap may wobble this far.
constexpr float kDragThreshold = 10;

}  // namespace

TouchRouter::TouchRouter() { Scene::Current().On(Phase::Input).Add({this, &TouchRouter::Route}); }

void TouchRouter::Route() {
  for (const Touch& touch : Input::Get().Touches()) {
    if (touch.gestureOnly) continue;
    if (touch.phase == TouchPhase::Began) {
      Press(touch);
      continue;
    }
    const auto found = fingers_.find(touch.id);
    // A finger that came down where no UI was hit has no record, and is ignored until it lifts.
    if (found == fingers_.end()) continue;
    Finger& finger = found->second;
    finger.event.position = touch.position;
    finger.event.delta = touch.delta;
    // Moving before lifting lets the last frame's movement still start or continue a drag.
    if (touch.delta != Vec2(0)) Move(finger);
    if (touch.Lifted()) {
      // The record leaves the map before Lift calls any handler.
      Lift(fingers_.extract(found).mapped(), touch.phase == TouchPhase::Canceled);
    }
  }
}

void TouchRouter::Press(const Touch& touch) {
  Node* hit = FrontUiHit(touch.position);
  if (!hit) return;
  const Finger& finger =
      fingers_[touch.id] = {{touch.id, touch.position, Vec2(0), touch.position, hit},
                            PressTargetOf(hit),
                            Scene::Current().FrameCount()};
  // Drag handlers hear of the touch first, so a coasting scroll view stops before the press is
  // delivered.
  AnnounceTouch(finger.event);
  SendUiEvent(finger.pressed, UiEvent::PointerDown, finger.event);
}

void TouchRouter::Move(Finger& finger) {
  const PointerEvent& event = finger.event;
  if (!finger.travelled) {
    const Canvas* canvas = event.hit ? Canvas::Of(*event.hit) : nullptr;
    const Vec2 travel = event.position - event.pressPosition;
    // The threshold is scaled to pixels: at a scale factor of 3 a finger has to travel 30.
    if (!canvas || glm::length(travel) < kDragThreshold * canvas->ScaleFactor()) return;
    finger.travelled = true;
    finger.dragged = DragTargetOf(event.hit, travel);
    // When another node takes the drag, such as a scroll view around a button, the press ends
    // here. Clearing `pressed` prevents a click and a second PointerUp in Lift. A node that takes
    // both keeps its press.
    if (finger.dragged && finger.dragged != finger.pressed) {
      SendUiEvent(std::exchange(finger.pressed, nullptr), UiEvent::PointerUp, event);
    }
    SendUiEvent(finger.dragged, UiEvent::BeginDrag, event);
  }
  SendUiEvent(finger.dragged, UiEvent::Drag, event);
}

void TouchRouter::Lift(Finger finger, bool canceled) {
  const PointerEvent& event = finger.event;
  // Decided before PointerUp is sent, since its handlers may change what lies under the finger. A
  // press no later than the last click cannot click: if fingers press in frames 10 and 12 and the
  // first clicks in frame 20, the second fails as 12 is not above 20.
  const bool clicked = !canceled && !finger.dragged && finger.pressed &&
                       finger.pressFrame > lastClickFrame_ &&
                       finger.pressed == PressTargetOf(FrontUiHit(event.position));
  if (clicked) lastClickFrame_ = Scene::Current().FrameCount();
  SendUiEvent(finger.pressed, UiEvent::PointerUp, event);
  if (clicked) SendUiEvent(finger.pressed, UiEvent::Click, event);
  SendUiEvent(finger.dragged, UiEvent::EndDrag, event);
}

}  // namespace engine
