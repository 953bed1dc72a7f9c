/*
 * Gives controls their pressed and disabled looks and forwards clicks and submits to Activate. No
 * animation is stepped: SetPressed records the time and depth of the last change, and Depth
 * computes the present squash from them whenever Affect asks.
 */
#include "engine/ui/controls/Control.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSpace.h"

namespace engine {
namespace {

constexpr float kPressRate = 40;
constexpr float kReleaseRate = 14;
constexpr float kReleaseSwing = 22;
constexpr float kReleaseSeconds = 0.4f;

}  // namespace

void Control::Describe(Fields& fields) {
  fields.Add("Interactable", interactable).Add("DisabledTint", disabledTint).Add("Squash", squash);
}

float Control::Depth() const {
  const auto age = static_cast<float>(Scene::Current().UnscaledTime() - changeTime_);
  // From rest, 0.05 s after the press this is 1 - exp(-2), about 0.86.
  if (pressed_) return 1 - (1 - depthAtChange_) * std::exp(-kPressRate * age);
  // By now the swing has faded below 0.4 percent, so cutting it off does not show.
  if (age > kReleaseSeconds) return 0;
  return depthAtChange_ * std::exp(-kReleaseRate * age) * std::cos(kReleaseSwing * age);
}

void Control::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  // The shortest tap still shows a whole bounce.
  depthAtChange_ = pressed ? Depth() : 1;
  // Changed only after Depth() has been read above, which needs the old time and state.
  changeTime_ = Scene::Current().UnscaledTime();
  pressed_ = pressed;
}

void Control::Affect(UiPaint& paint) const {
  if (!interactable) paint.tint = paint.tint * disabledTint;
  const float scale = glm::mix(1.f, squash, Depth());
  if (scale == 1) return;
  const Vec3 centre = GetNode()->ToWorld(Vec3(LocalRectOf(*GetNode()).Centre(), 0));
  // The offset keeps the centre in place: at 10 with scale 0.93, 0.7 + 9.3 is 10 again.
  paint.nudge *= Compose(centre * (1 - scale), kNoRotation, Vec3(scale));
}

void Control::OnPointerDown(const PointerEvent&) { SetPressed(interactable); }
void Control::OnPointerUp(const PointerEvent&) { SetPressed(false); }

void Control::OnClick(const PointerEvent&) {
  if (interactable) Activate();
}

void Control::OnSubmit() {
  if (interactable) Activate();
}

void Control::OnDisable() {
  pressed_ = false;
  depthAtChange_ = 0;
}

}  // namespace engine
