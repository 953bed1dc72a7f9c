/*
 * Lists the atlas among the component's described fields.
 */
#include "ui/widgets/AtlasComponent.h"

#include "engine/scene/Fields.h"

void AtlasComponent::Describe(engine::Fields& fields) { fields.Add("spriteAtlas", spriteAtlas); }
