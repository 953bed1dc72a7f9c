/*
 * Queues what the device reports and, once per frame, turns the queues into the touches, keys and
 * text that the getters show. The press, move, lift and key methods only append, so the visible
 * state stays put until BeginFrame. Reports of one finger are applied in order, and those that
 * would hide a phase from the frame wait in the queue.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace engine {

Input& Input::Get() {
  static Input input;
  return input;
}

const Touch* Input::Pointer() const {
  if (!pointerId_) return nullptr;
  const auto found = std::ranges::find(touches_, *pointerId_, &Touch::id);
  return found == touches_.end() ? nullptr : &*found;
}

bool Input::PointerDown() const { return Pointer() && Pointer()->phase == TouchPhase::Began; }
bool Input::PointerHeld() const { return Pointer() && !Pointer()->Lifted(); }
bool Input::PointerUp() const { return Pointer() && Pointer()->Lifted(); }

void Input::PressFinger(int id, Vec2 position) {
  fingerReports_.push_back({id, TouchPhase::Began, position});
}

void Input::PressGestureFinger(int id, Vec2 position) {
  fingerReports_.push_back({id, TouchPhase::Began, position, /*gestureOnly=*/true});
}

void Input::MoveFinger(int id, Vec2 position) {
  fingerReports_.push_back({id, TouchPhase::Moved, position});
}

void Input::LiftFinger(int id, Vec2 position) {
  fingerReports_.push_back({id, TouchPhase::Ended, position});
}

void Input::CancelAll() {
  // A press still waiting here is dropped and never becomes a touch.
  fingerReports_.clear();
  for (const Touch& touch : touches_) {
    fingerReports_.push_back({touch.id, TouchPhase::Canceled, touch.position});
  }
  keyReports_.clear();
  for (Key key : keysHeld_) ReleaseKey(key);
}

void Input::Hover(Vec2 position) { hover_ = position; }

void Input::PressKey(Key key) {
  keyReports_.push_back({key, true});
  // Each repeat of a held key types its character again.
  if (key == Key::Backspace) typedReports_ += '\b';
  if (key == Key::Enter) typedReports_ += '\n';
  if (key == Key::Escape) typedReports_ += '\x1b';
}

void Input::ReleaseKey(Key key) { keyReports_.push_back({key, false}); }

void Input::Type(std::string_view utf8) { typedReports_ += utf8; }

void Input::BeginFrame() {
  AdvanceTouches();
  AdvanceKeys();
  typed_ = std::exchange(typedReports_, {});
}

void Input::AdvanceTouches() {
  // Has to come before the erasing, since PointerUp looks the finger up in the list.
  if (PointerUp()) pointerId_.reset();
  std::erase_if(touches_, [](const Touch& touch) { return touch.Lifted(); });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }

  // Once a finger's report waits, its later ones wait too; other fingers go on.
  std::set<int> waiting;
  // The queue is emptied first, so that the waiting reports can be pushed back onto it in their
  // old order.
  for (const FingerReport& report : std::exchange(fingerReports_, {})) {
    if (!waiting.contains(report.id) && Apply(report)) continue;
    waiting.insert(report.id);
    fingerReports_.push_back(report);
  }

  if (const Touch* pointer = Pointer()) {
    pointerPosition_ = pointer->position;
  } else if (hover_) {
    pointerPosition_ = *hover_;
  }
  hover_.reset();
}

bool Input::Apply(const FingerReport& report) {
  const auto touch = std::ranges::find(touches_, report.id, &Touch::id);
  if (touch == touches_.end()) {
    if (report.phase != TouchPhase::Began) return true;
    // Later fingers don't take over, even if the pointer lifts first: all have to be gone before a
    // new one is chosen.
    if (touches_.empty() && !report.gestureOnly) pointerId_ = report.id;
    touches_.push_back(
        {report.id, TouchPhase::Began, report.position, Vec2(0), report.gestureOnly});
    return true;
  }
  // A new touch shows Began for a whole frame, so a tap between two frames gives Began, then
  // Ended. A finger pressed again right after its lift waits likewise.
  if (touch->phase == TouchPhase::Began || touch->Lifted()) return false;

  // Several moves in one frame add up: 3 and then 4 pixels give a delta of 7.
  touch->delta += report.position - touch->position;
  touch->position = report.position;
  if (report.phase == TouchPhase::Ended || report.phase == TouchPhase::Canceled) {
    touch->phase = report.phase;
  } else if (touch->delta != Vec2(0)) {
    touch->phase = TouchPhase::Moved;
  }
  return true;
}

void Input::AdvanceKeys() {
  keysDown_.clear();
  for (const auto& [key, pressed] : std::exchange(keyReports_, {})) {
    // A repeat finds the key already held and is not a new press. A key pressed and released in
    // one batch still counts as down for the frame, though not as held.
    if (pressed && keysHeld_.insert(key).second) keysDown_.insert(key);
    if (!pressed) keysHeld_.erase(key);
  }
}

}  // namespace engine
