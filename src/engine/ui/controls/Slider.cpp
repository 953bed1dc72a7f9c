/*
 * Maps a pointer position along the track to a value, and the value back to the anchors of handle
 * and fill. Presses and drags both go through OnDrag, so a press moves the value straight to the
 * finger. LateUpdate shows the value again, which picks up limits that were changed directly.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiSpace.h"

namespace engine {
namespace {

void AnchorAlong(RectTransform* rect, int axis, float from, float to) {
  if (!rect) return;
  Vec2 min = rect->AnchorMin(), max = rect->AnchorMax();
  min[axis] = from;
  max[axis] = to;
  // ShowValue runs every frame, so anchors that already fit are left untouched.
  if (min != rect->AnchorMin() || max != rect->AnchorMax()) rect->SetAnchors(min, max);
}

}  // namespace

void Slider::SetValue(float value, bool notify) {
  if (wholeNumbers) value = std::round(value);
  // The limits are applied after rounding and so have the last word. If minValue exceeds maxValue
  // the result is minValue, where std::clamp would be undefined.
  value = std::max(minValue, std::min(value, maxValue));
  if (value == value_) return;
  value_ = value;
  ShowValue();
  if (notify) onValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Node& track = handle ? *handle->GetNode()->Parent() : *GetNode();
  const Rect range = LocalRectOf(track);
  const auto point = ScreenToLocal(track, event.position);
  if (!interactable || !point || range.size[vertical] <= 0) return;
  // `vertical` serves as the axis index, 0 for x and 1 for y. A finger beyond the track gives a
  // value outside the limits, which SetValue clamps.
  SetValue(glm::mix(minValue, maxValue, (*point - range.min)[vertical] / range.size[vertical]));
}

void Slider::ShowValue() {
  const float range = maxValue - minValue;
  // With limits of 10 and 30 a value of 15 gives 0.25; an empty range gives 0.
  const float share = range > 0 ? std::clamp((value_ - minValue) / range, 0.f, 1.f) : 0;
  AnchorAlong(handle, vertical, share, share);
  AnchorAlong(fill, vertical, 0, share);
}

void Slider::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Add("Min", minValue).Add("Max", maxValue).Add("Value", value_);
  fields.Add("WholeNumbers", wholeNumbers).Add("Vertical", vertical);
  fields.Add("Handle", handle).Add("Fill", fill).Add("OnValueChanged", onValueChanged);
}

}  // namespace engine
