#pragma once

namespace baker {

class Studio;

/// Writes every character's model and pictures, and the contact sheets of faces, hair and clips.
void BakeCharacters(Studio& studio);

}  // namespace baker
