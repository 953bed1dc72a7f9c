#pragma once

#include <string>

#include "debug/HandMarker.h"

namespace engine {
class InputField;
class Slider;
class Text;
class Toggle;
}  // namespace engine

/// The small overlay for recordings: gold, the character's animations, a touch marker with an
/// offset, and a log. It acts wherever a template places it.
class GM : public engine::Component {
 public:
  // There is one log, that of the overlay created last; without one these do nothing.
  static void SetTip(const std::string& text);
  /// Appends a line, and scrolls to it. A log that has grown long is emptied first.
  static void AddTip(const std::string& text);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void WireAnimations();
  void WireMarker();
  void SetGold();
  /// In screen pixels. It fills an empty field, and remembers any offset but zero.
  engine::Vec2 ReadOffset();
  void WriteOffset(engine::Vec2 offset);

  static inline engine::Handle<engine::Text> tip;
  static inline engine::Handle<engine::Slider> Scrollbar;

  engine::Handle<engine::Node> GmPanel;
  engine::Handle<engine::InputField> inputField;
  HandMarker Hand;
  engine::Handle<engine::Toggle> handToggle;
  engine::Handle<engine::InputField> x, y;
  engine::Vec2 lastOffPos{0};
};
