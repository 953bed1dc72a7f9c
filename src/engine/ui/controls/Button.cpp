/*
 * Adds the click event to the fields that Control already describes.
 */
#include "engine/ui/controls/Button.h"

#include "engine/scene/Fields.h"

namespace engine {

void Button::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Add("OnClick", onClick);
}

}  // namespace engine
