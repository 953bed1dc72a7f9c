#pragma once

#include <map>

#include "engine/ui/events/Handlers.h"

namespace engine {

struct Touch;

/// The scene's service that turns each frame's touches into UI events, every finger by itself.
/// Of fingers that are down together only the first to lift clicks, so that two buttons can never
/// lead away from one screen at once.
class TouchRouter : public Tracked {
 public:
  TouchRouter();

 private:
  struct Finger {
    PointerEvent event;
    Handle<Node> pressed;
    long pressFrame = 0;
    Handle<Node> dragged;
    /// The finger has gone far enough for a drag, whether or not a node took it.
    bool travelled = false;
  };

  void Route();
  void Press(const Touch& touch);
  void Move(Finger& finger);
  void Lift(Finger finger, bool canceled);

  std::map<int, Finger> fingers_;
  long lastClickFrame_ = -1;
};

}  // namespace engine
