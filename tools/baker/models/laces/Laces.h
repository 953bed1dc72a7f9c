#pragma once

namespace baker {

class Studio;

/// Writes every lace's model and icon, and contact sheets of the laces worn.
void BakeLaces(Studio& studio);

}  // namespace baker
