/*
 * Turns a sideways drag into a new number for the field, measured from where the press began.
 */
#include "debug/editors/XYZChangePoint.h"

#include "debug/NumberText.h"
#include "dressup/garment/ClothManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/InputField.h"

void XYZChangePoint::OnPointerDown(const engine::PointerEvent& event) {
  // Start stays false here, so the drag that follows changes nothing.
  if (SC::GetC<ClothManager>()->GetBones()) return;
  startX = event.position.x;
  startXT = NumberIn(*Field);
  Start = true;
}

void XYZChangePoint::OnDrag(const engine::PointerEvent& event) {
  // Counting from the press and not from the last event keeps rounding in the text from adding up.
  // From 5, a drag of 30 pixels to the right at 0.1 gives 8.
  if (Start) Field->SetValue(NumberText(startXT + (event.position.x - startX) * t));
}

void XYZChangePoint::Describe(engine::Fields& fields) { fields.Add("Field", Field).Add("t", t); }
