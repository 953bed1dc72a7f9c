/*
 * Describes the group's two settings as fields, for fading and for touch.
 */
#include "engine/ui/UiGroup.h"

#include "engine/scene/Fields.h"

namespace engine {

void UiGroup::Describe(Fields& fields) { fields.Add("Alpha", alpha).Add("Touchable", touchable); }

}  // namespace engine
