#pragma once

#include <limits>

#include "engine/base/Math.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

/// Sizes its node to the text or the layout group that the node carries.
class SizeFitter : public Layout {
 public:
  bool fitWidth = false;
  bool fitHeight = false;
  Vec2 minSize{0};
  /// A text that meets these limits wraps and shrinks.
  float maxWidth = std::numeric_limits<float>::infinity();
  float maxHeight = std::numeric_limits<float>::infinity();

  bool Apply() override;
  void Describe(Fields& fields) override;
};

}  // namespace engine
