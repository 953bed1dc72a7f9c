/*
 * Gives one field at a time the scene's keyboard and turns typed characters into its text.
 * Activate takes the keyboard over; Update, which does nothing in other fields, edits a copy of
 * the value, hands it to SetValue and, when the edit ends, releases the keyboard before announcing
 * the end. The owner lives in a scene service, so the fields share it.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/events/UiEvents.h"
#include "engine/ui/events/UiRaycast.h"
#include "engine/ui/text/Text.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;

struct Keyboard {
  Handle<InputField> owner;
};

Handle<InputField>& KeyboardOwner() { return Scene::Current().Service<Keyboard>().owner; }

// Drops the continuation bytes (10xxxxxx) first and then the lead byte: for C3 A9 the loop removes
// A9 and the last line C3. An empty string stays empty.
void EraseLastCharacter(std::string& utf8) {
  while (!utf8.empty() && (utf8.back() & 0xC0) == 0x80) utf8.pop_back();
  if (!utf8.empty()) utf8.pop_back();
}

}  // namespace

InputField* InputField::Focused() { return KeyboardOwner(); }

void InputField::SetValue(std::string value, bool notify) {
  if (value == value_) return;
  value_ = value;
  ShowValue();
  if (notify) onValueChanged(value);
}

void InputField::Activate() {
  if (readOnly) return;
  // Releasing also switches text entry off, so it has to come before the lines that switch it on
  // for this field.
  if (InputField* other = Focused(); other && other != this) other->ReleaseKeyboard();
  KeyboardOwner() = this;
  Input::Get().SetEnteringText(true);
}

// Judges one character against the text before it, so "-1.5" can be typed, but neither a second
// '.' nor a '-' after a digit.
bool InputField::Accepts(const std::string& before, char typed) const {
  if (kind == InputKind::Any || (typed >= '0' && typed <= '9')) return true;
  if (typed == '-') return before.empty();
  return typed == '.' && kind == InputKind::Decimal && before.find('.') == std::string::npos;
}

void InputField::Update() {
  if (Focused() != this) return;
  const Input& input = Input::Get();
  bool ends =
      readOnly || !interactable ||
      (input.PointerDown() && PressTargetOf(FrontUiHit(input.PointerPosition())) != GetNode());
  // Working on a copy announces a frame's typing as one change at most.
  std::string edited = value_;
  for (char typed : input.TypedText()) {
    ends |= typed == '\n' || typed == '\x1b';
    // Characters before Enter or Escape are kept and later ones dropped. If a press elsewhere
    // ended the edit, the frame's typed text is dropped altogether.
    if (ends) break;
    if (typed == '\b') {
      EraseLastCharacter(edited);
    } else if (Accepts(edited, typed)) {
      edited += typed;
    }
  }
  if (label) label->caret = std::fmod(Scene::Current().UnscaledTime() / kBlinkSeconds, 1) < 0.6;
  SetValue(std::move(edited));
  // Listeners get a copy, so one that calls SetValue does not alter the argument of the next.
  if (ends && ReleaseKeyboard()) onEndEdit(std::string(value_));
}

void InputField::OnDisable() {
  Control::OnDisable();
  ReleaseKeyboard();
}

bool InputField::ReleaseKeyboard() {
  if (Focused() != this) return false;
  KeyboardOwner() = nullptr;
  Input::Get().SetEnteringText(false);
  if (label) label->caret = false;
  return true;
}

void InputField::ShowValue() {
  if (label) label->text = value_;
  if (placeholder) placeholder->SetActive(value_.empty());
}

void InputField::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Add("Value", value_).Add("Label", label).Add("Placeholder", placeholder);
  fields.Add("Kind", kind).Add("ReadOnly", readOnly);
  fields.Add("OnValueChanged", onValueChanged).Add("OnEndEdit", onEndEdit);
}

}  // namespace engine
