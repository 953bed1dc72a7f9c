#pragma once

#include "baker/common/Yaml.h"

namespace baker {

/// A picture drawn for one row of a table by a rule of art/frames/Frames.yaml.
struct FramedPicture {
  std::string name;
  Path frame;
  /// The frame's text with the row's values and pictures in place.
  std::string svg;
};

/// Replaces {Column} with the row's value, and {Column:picture} with a data URI of the baked
/// picture which that value names. A missing column or picture is refused at the row.
std::string FillFrame(std::string_view text, const Yaml& row, const Folders& folders);

/// The pictures that the rows name must be baked already.
std::vector<FramedPicture> ListFramedPictures(const Folders& folders);

}  // namespace baker
