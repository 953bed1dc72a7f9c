/*
 * Keeps an on or off state and activates the matching mark before it announces a change, so
 * listeners see the marks up to date; setting the present state again does nothing.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/scene/Fields.h"

namespace engine {

void Toggle::SetOn(bool on, bool notify) {
  if (on == on_) return;
  on_ = on;
  ShowMarks();
  if (notify) onValueChanged(on);
}

void Toggle::ShowMarks() {
  if (onMark) onMark->SetActive(on_);
  if (offMark) offMark->SetActive(!on_);
}

void Toggle::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Add("IsOn", on_).Add("OnMark", onMark).Add("OffMark", offMark);
  fields.Add("OnValueChanged", onValueChanged);
}

}  // namespace engine
