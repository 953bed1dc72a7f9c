#include "engine/painting/ScreenEmitter.h"

#include "engine/base/Crew.h"
#include "engine/input/Input.h"
#include "engine/painting/PaintHistory.h"
#include "engine/painting/PaintView.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/events/UiRaycast.h"

namespace engine {

void ScreenEmitter::Describe(Fields& fields) {
  PaintEmitter::Describe(fields);
  fields.Add("Camera", camera).Add("Interval", interval).Add("StartOn", startOn);
}

void ScreenEmitter::Emit() {
  const Input& input = Input::Get();
  if (input.TouchCount() != 1) return stroke_.reset();
  if (input.PointerDown() && MayStartAt(input.PointerPosition())) {
    stroke_.emplace();
    if (storeStates) PaintHistory::Get().StoreAllStates();
  }
  if (stroke_) ExtendTo(input.PointerPosition());
  if (!input.PointerHeld()) stroke_.reset();
}

void ScreenEmitter::OnDisable() {
  // Switched off by the release itself, it still owes the way that the finger came in this frame.
  if (stroke_ && Input::Get().PointerUp()) Emit();
  stroke_.reset();
  PaintEmitter::OnDisable();
}

bool ScreenEmitter::MayStartAt(Vec2 pixel) const {
  if (!startOn) return true;
  const Node* front = FrontUiHit(pixel);
  return front && startOn->Has(front->Layer());
}

void ScreenEmitter::ExtendTo(Vec2 pixel) {
  const Camera* eye = camera ? camera.Get() : Camera::Main();
  if (!eye) return;
  const Quat facing = eye->GetNode()->Rotation();
  const Vec2 place = glm::conjugate(facing) * eye->ScreenToWorld({pixel, 0});
  const std::vector<Vec2> dabs = stroke_->ExtendTo(place, std::max(interval, 1.f) / 100);
  if (dabs.empty()) return;
  // The crew shares out the larger dabs; it wakes while the view is made.
  Crew::Get().Rouse();
  Commit(PaintView(facing, layers, ReachOf(dabs)), dabs);
}

}  // namespace engine
