#pragma once

#include "baker/data/Faults.h"

namespace baker {

/// Bakes content/screens/, content/objects/ and content/scenes/, and lists the objects in the table
/// GameElementPath. Each template is built once in the current scene to check it, so the components
/// must be registered and the pictures and models baked.
void BakeTemplates(const Folders& folders, Faults& faults);

}  // namespace baker
