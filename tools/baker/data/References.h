#pragma once

#include "baker/data/Faults.h"

namespace baker {

/// Checks that every template, picture, sound, message and row that a table names exists, and that
/// every piece and lace fits every character's skeleton. All else must have been baked.
void CheckReferences(const Folders& folders, Faults& faults);

}  // namespace baker
