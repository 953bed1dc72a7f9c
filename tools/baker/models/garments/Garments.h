#pragma once

namespace baker {

class Studio;

/// Writes every piece's model and pictures, the icons of designs and sub types, and the contact
/// sheets.
void BakeGarments(Studio& studio);

}  // namespace baker
