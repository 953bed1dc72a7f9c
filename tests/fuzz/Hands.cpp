/*
 * Turns gestures into finger events and steps the session after them, so that the game sees each
 * stage in a frame of its own. Hands moves in even parts from one end of a line to the other.
 */
#include "fuzz/Hands.h"

#include "engine/input/Input.h"
#include "fuzz/Session.h"

using engine::Input;

namespace {

void MoveAlong(int finger, Hands::Line line, float fraction) {
  Input::Get().MoveFinger(finger, glm::mix(line.from, line.to, fraction));
}

}  // namespace

void Hands::Tap(engine::Vec2 point) { Drag({point, point}, 0); }

void Hands::Drag(Line line, int frames, bool interrupted) {
  Input::Get().PressFinger(0, line.from);
  Frames(1);
  // With no frames, as in a tap, the loop and its division are skipped.
  for (int frame = 1; frame <= frames; ++frame) {
    MoveAlong(0, line, float(frame) / frames);
    Frames(1);
  }
  interrupted ? Input::Get().CancelAll() : Input::Get().LiftFinger(0, line.to);
  Frames(1);
}

void Hands::Pinch(Line first, Line second, int frames, int lag) {
  Input::Get().PressFinger(0, first.from);
  Frames(lag);
  Input::Get().PressFinger(1, second.from);
  Frames(1);
  for (int frame = 1; frame <= frames; ++frame) {
    MoveAlong(0, first, float(frame) / frames);
    MoveAlong(1, second, float(frame) / frames);
    Frames(1);
  }
  Input::Get().LiftFinger(0, first.to);
  // Without lag, both fingers lift within the same frame.
  Frames(lag);
  Input::Get().LiftFinger(1, second.to);
  Frames(1);
}

void Hands::Frames(int count) {
  for (int i = 0; i < count; ++i) session_.Step();
}
