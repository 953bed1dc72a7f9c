#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Spaces dabs evenly along a path, however far apart the path's own points are.
class Stroke {
 public:
  /// The dabs on the way to `point`, `interval` apart; for the first point, that point.
  std::vector<Vec2> ExtendTo(Vec2 point, float interval);

 private:
  std::optional<Vec2> end_;
  float sinceDab_ = 0;
};

}  // namespace engine
