/*
 * Places dabs by the distance left over from the previous segment, so corners do not disturb the
 * spacing.
 */
#include "engine/painting/Stroke.h"

#include <utility>

#include "engine/base/Log.h"

namespace engine {

std::vector<Vec2> Stroke::ExtendTo(Vec2 point, float interval) {
  Require(interval > 0, "dabs need some room between them");
  const std::optional<Vec2> from = std::exchange(end_, point);
  if (!from) return {point};
  const float length = glm::distance(*from, point);
  if (length == 0) return {};
  std::vector<Vec2> dabs;
  float along = std::max(interval - sinceDab_, 0.f);
  for (; along <= length; along += interval) dabs.push_back(glm::mix(*from, point, along / length));
  // With interval 4, a first segment of 10 puts dabs at 4 and 8 and carries over 2.
  sinceDab_ = length - (along - interval);
  return dabs;
}

}  // namespace engine
