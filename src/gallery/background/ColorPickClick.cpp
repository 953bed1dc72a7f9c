/*
 * Converts the pointer's screen position to the node's space, and stores it before raising Click,
 * whose listeners read ClickPoint.
 */
#include "gallery/background/ColorPickClick.h"

#include "core/facade/SmallManager.h"
#include "engine/scene/Fields.h"

void ColorPickClick::Describe(engine::Fields& fields) { fields.Add("Click", Click); }

void ColorPickClick::OnDrag(const engine::PointerEvent& event) {
  const auto world = SC::GetC<SmallManager>()->UIScreenToWorldPoint({event.position, 0});
  ClickPoint = GetNode()->ToLocal(world);
  Click();
}
