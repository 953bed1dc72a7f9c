#pragma once

#include <deque>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/input/Key.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger during one frame, in screen pixels from the bottom left.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  /// The movement since the frame before.
  Vec2 delta{0};
  /// It only forms a gesture, as the two fingers of a mouse wheel do: it presses nothing that lies
  /// under it, and is never the pointer.
  bool gestureOnly = false;

  bool Lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Fingers and keys. The device reports changes at any time; `BeginFrame` turns them into a state
/// that holds for the whole frame. No press is lost, however short: a finger that comes and goes
/// between two frames begins in one and ends in the next.
class Input {
 public:
  static Input& Get();

  /// In the order in which the fingers came down; a finger is still listed in its last frame.
  std::span<const Touch> Touches() const { return touches_; }
  int TouchCount() const { return static_cast<int>(touches_.size()); }

  /// The pointer is the finger that came down on an untouched screen. Without one it stays where
  /// it was last seen, or follows the hovering mouse.
  Vec2 PointerPosition() const { return pointerPosition_; }
  /// The pointer came down in this frame.
  bool PointerDown() const;
  /// True from the frame of the press until the frame before the release.
  bool PointerHeld() const;
  /// The pointer was lifted in this frame.
  bool PointerUp() const;

  /// The key went down in this frame. The keys report nothing while text is being entered.
  bool KeyDown(Key key) const { return !enteringText_ && keysDown_.contains(key); }

  /// This frame's typing as UTF-8, in order, with '\b' for Backspace, '\n' for Enter and '\x1b'
  /// for Escape.
  const std::string& TypedText() const { return typed_; }
  /// Set by the field that has the keyboard; a device with an on-screen keyboard shows it then.
  void SetEnteringText(bool entering) { enteringText_ = entering; }
  bool EnteringText() const { return enteringText_; }

  // For the device. Moving or lifting a finger that is not down does nothing.
  void PressFinger(int id, Vec2 position);
  void PressGestureFinger(int id, Vec2 position);
  void MoveFinger(int id, Vec2 position);
  void LiftFinger(int id, Vec2 position);
  /// Ends every touch without a click and releases every key, as when the window loses focus.
  void CancelAll();
  void Hover(Vec2 position);
  /// May be repeated while the key is held; only typing notices the repeats.
  void PressKey(Key key);
  void ReleaseKey(Key key);
  /// Printable characters only.
  void Type(std::string_view utf8);

  void BeginFrame();

 private:
  struct FingerReport {
    int id;
    TouchPhase phase;
    Vec2 position;
    bool gestureOnly = false;
  };
  struct KeyReport {
    Key key;
    bool pressed;
  };

  void AdvanceTouches();
  void AdvanceKeys();
  /// False when the report has to wait for the next frame.
  bool Apply(const FingerReport& report);
  const Touch* Pointer() const;

  std::deque<FingerReport> fingerReports_;
  std::vector<KeyReport> keyReports_;
  std::string typedReports_;
  std::optional<Vec2> hover_;

  std::vector<Touch> touches_;
  std::optional<int> pointerId_;
  Vec2 pointerPosition_{0};
  std::set<Key> keysDown_, keysHeld_;
  std::string typed_;
  bool enteringText_ = false;
};

}  // namespace engine
