#pragma once

#include "baker/common/Ledger.h"

namespace baker {

/// Lays the baked brushes and backgrounds out under sheets/, in the order of their tables. Pictures
/// that repeat are tiled two by two, so that a seam shows.
void BakeContactSheets(const Folders& folders, Ledger& ledger);

}  // namespace baker
