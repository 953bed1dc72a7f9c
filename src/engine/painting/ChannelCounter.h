#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class PaintableTexture;

/// Counts the texels of a paintable texture whose channels reach a threshold.
class ChannelCounter : public Component {
 public:
  /// The scene's running counters.
  static std::vector<ChannelCounter*> All();

  /// For red, green, blue and alpha; counted at each call.
  glm::ivec4 Counts() const;
  /// The number of texels; 0 when nothing is watched.
  int Total() const;

  void Describe(Fields& fields) override;

  Handle<PaintableTexture> watched;
  /// From 0 to 1.
  float threshold = 0.5f;
};

}  // namespace engine
