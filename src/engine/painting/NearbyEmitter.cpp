/*
 * Projects the node's position into a view that faces along its rotation, and hands that one place
 * to the base class, as lasting paint on request or as a preview on each emit.
 */
#include "engine/painting/NearbyEmitter.h"

#include "engine/painting/PaintHistory.h"
#include "engine/painting/PaintView.h"
#include "engine/scene/Fields.h"

namespace engine {

void NearbyEmitter::ManuallyHitNow() {
  // Closes the open step first, so that earlier paint isn't undone together with this hit.
  PaintHistory::Get().EndStep();
  const PaintView view(GetNode()->Rotation(), layers);
  const Vec2 place = view.Project(GetNode()->Position());
  Commit(view, {&place, 1});
}

void NearbyEmitter::Describe(Fields& fields) {
  PaintEmitter::Describe(fields);
  fields.Add("Preview", preview);
}

void NearbyEmitter::Emit() {
  if (!preview) return;
  const PaintView view(GetNode()->Rotation(), layers);
  Preview(view, view.Project(GetNode()->Position()));
}

void NearbyEmitter::OnDisable() {
  PaintHistory::Get().ClearPreview();
  PaintEmitter::OnDisable();
}

}  // namespace engine
