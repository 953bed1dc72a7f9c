#pragma once

#include <boost/describe/enum.hpp>
#include <string>

#include "engine/ui/controls/Control.h"

namespace engine {

class Text;

/// The characters that can be typed.
enum class InputKind { Any, Integer, Decimal };
BOOST_DESCRIBE_ENUM(InputKind, Any, Integer, Decimal)

/// One line that is typed into at its end. A tap gives it the keyboard; Enter, Escape or a press
/// elsewhere ends the edit.
class InputField : public Control {
 public:
  InputField() { squash = 1; }

  Handle<Text> label;
  /// Optional; active while the field is empty.
  Handle<Node> placeholder;
  InputKind kind = InputKind::Any;
  bool readOnly = false;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  /// The field that has the keyboard, or null.
  static InputField* Focused();

  const std::string& Value() const { return value_; }
  /// Takes any text, and announces a change like typing unless `notify` is false.
  void SetValue(std::string value, bool notify = true);

  void Describe(Fields& fields) override;

 protected:
  void Activate() override;
  void OnCreate() override { ShowValue(); }
  void Update() override;
  void OnDisable() override;

 private:
  bool Accepts(const std::string& before, char typed) const;
  void ShowValue();
  /// False when it did not have the keyboard.
  bool ReleaseKeyboard();

  std::string value_;
};

}  // namespace engine
