/*
 * Keeps the SVG as plain text, so that filling a blank is a text replacement on a copy, and
 * renders it only once a picture is asked for.
 */
#include "baker/models/Stencil.h"

#include <boost/algorithm/string/replace.hpp>

#include "baker/common/Svg.h"

namespace baker {

Stencil::Stencil(const Path& file) : file_(file), text_(ReadText(file)) {}

Stencil Stencil::With(const Yaml& values) const {
  Stencil filled = *this;
  for (const auto& [blank, value] : values.Members()) {
    filled = filled.With(blank, value.As<std::string>());
  }
  return filled;
}

Stencil Stencil::With(const std::string& blank, const std::string& value) const {
  Stencil filled = *this;
  boost::replace_all(filled.text_, "${" + blank + "}", value);
  return filled;
}

Picture Stencil::Draw(const std::string& name, int width, int height) const {
  if (const auto open = text_.find("${"); open != std::string::npos) {
    // Cuts the open blank out for the message. If no brace closes it, npos + 1 wraps to 0, the
    // count wraps to a huge one for an open above 0, and substr takes the rest of the text.
    const std::string blank = text_.substr(open, text_.find('}', open) + 1 - open);
    throw ContentError(file_, name + " has no value for " + blank);
  }
  engine::Bitmap bitmap = RenderSvg(text_, width, height, file_);
  bitmap.BleedColour(2);
  return {name, std::make_shared<engine::Bitmap>(std::move(bitmap))};
}

}  // namespace baker
