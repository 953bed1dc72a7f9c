#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

// A component takes part in UI events by deriving from these. An event goes to the nearest node,
// from the one that was hit upwards, that has a running handler of its kind, and there to all such.
namespace engine {

class Node;

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
  int finger = 0;
  Vec2 position{0};
  /// Since the frame before.
  Vec2 delta{0};
  Vec2 pressPosition{0};
  /// The front-most node under the press.
  Handle<Node> hit;
};

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// When the finger lifts, before the click or the end of its drag; or earlier, when a drag takes
  /// the finger to another node.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// The finger lifted over the node that it pressed, and did not drag.
  virtual void OnClick(const PointerEvent&) {}
  /// Activation without a finger.
  virtual void OnSubmit() {}

  /// While false, presses pass on to the nodes above.
  virtual bool TakesPresses() const { return true; }

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  /// A finger came down on the node or below it, whether or not a drag follows.
  virtual void OnTouched(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  /// In each frame in which the finger moved, the first included.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

  /// While false, drags pass on to the nodes above.
  virtual bool TakesDrags() const { return true; }
  /// A drag that starts off in a direction that does not suit goes to the nearest node above that
  /// it suits, if there is one.
  virtual bool Suits(Vec2 /*direction*/) const { return true; }

 protected:
  ~DragHandler() = default;
};

}  // namespace engine
