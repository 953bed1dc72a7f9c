/*
 * Grows the node's own rectangle by `outset`, so negative edges shrink the kept area.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiSpace.h"

namespace engine {

Rect RectMask::Area() const { return Outset(LocalRectOf(*GetNode()), outset); }

void RectMask::Describe(Fields& fields) { fields.Add("Outset", outset); }

}  // namespace engine
