#pragma once

#include "engine/ui/controls/Control.h"

namespace engine {

class RectTransform;

/// A value picked along a track, from left to right or from bottom to top. It also serves as the
/// scroll bar of a `ScrollView`.
class Slider : public Control, public DragHandler {
 public:
  Slider() { squash = 1; }

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool vertical = false;
  /// Optional. Each is anchored to the value within its parent; the handle's parent is the track,
  /// or without a handle the slider's own node.
  Handle<RectTransform> handle, fill;
  Event<float> onValueChanged;

  float Value() const { return value_; }
  /// Clamps, and announces a change like a drag unless `notify` is false.
  void SetValue(float value, bool notify = true);

  void Describe(Fields& fields) override;
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  bool TakesDrags() const override { return interactable; }

 protected:
  void OnCreate() override { ShowValue(); }
  void LateUpdate() override { ShowValue(); }

 private:
  void ShowValue();

  float value_ = 0;
};

}  // namespace engine
