/*
 * Registers the editable fields of graphics and touch areas, and reads a graphic's rectangle from
 * its node anew at each call.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiSpace.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
  fields.Add("Color", color).Add("Touchable", touchable).Add("TouchOutset", touchOutset);
}

Rect Graphic::LocalRect() const { return LocalRectOf(*GetNode()); }

void TouchArea::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Add("PassThrough", passThrough);
}

}  // namespace engine
