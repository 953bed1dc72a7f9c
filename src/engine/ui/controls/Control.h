#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/UiPaint.h"
#include "engine/ui/events/Handlers.h"

namespace engine {

/// The base of what a player operates. It is hit through the touchable graphics on its node and
/// below it. Its pressed and disabled looks change only the picture, never a node or a colour.
class Control : public Component, public PressHandler, public SubtreeEffect {
 public:
  /// While false it still stops fingers, does nothing, and is shown with `disabledTint`.
  bool interactable = true;
  Color disabledTint{1, 1, 1, 0.45f};
  /// Its scale under a finger.
  float squash = 0.93f;

  void Describe(Fields& fields) override;
  void Affect(UiPaint& paint) const override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override;
  void OnSubmit() override;

 protected:
  /// A click or a submit while it is interactable.
  virtual void Activate() {}
  void OnDisable() override;

 private:
  /// From 0 at rest to 1 when squashed; it swings below 0 on the way back.
  float Depth() const;
  void SetPressed(bool pressed);

  bool pressed_ = false;
  double changeTime_ = 0;
  float depthAtChange_ = 0;
};

}  // namespace engine
