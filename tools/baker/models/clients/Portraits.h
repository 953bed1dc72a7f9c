#pragma once

namespace baker {

class Studio;

/// Writes the picture of every VIP client, wearing what she asks for, and of every rival of the
/// ranking, with a contact sheet of each kind.
void BakePortraits(Studio& studio);

}  // namespace baker
