#pragma once

#include "engine/base/Math.h"

namespace engine {

/// A component whose content has a size of its own.
class Measurable {
 public:
  /// The room that the content takes when it may be `width` wide, which can be infinite.
  virtual Vec2 PreferredSize(float width) = 0;

 protected:
  ~Measurable() = default;
};

}  // namespace engine
