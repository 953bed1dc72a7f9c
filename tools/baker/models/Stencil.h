#pragma once

#include "baker/common/Yaml.h"
#include "baker/models/Model.h"

namespace baker {

/// An SVG file with blanks, written `${name}`, from which variants of one picture are drawn.
class Stencil {
 public:
  explicit Stencil(const Path& file);

  /// A copy with the blanks that the map's members name filled in.
  Stencil With(const Yaml& values) const;
  Stencil With(const std::string& blank, const std::string& value) const;

  /// Refuses a blank that is still open.
  Picture Draw(const std::string& name, int width, int height) const;

 private:
  Path file_;
  std::string text_;
};

}  // namespace baker
