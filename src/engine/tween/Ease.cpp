/*
 * Maps a share of time to a share of change by way of GLM's easing functions, which expect 0 to 1;
 * for InQuad, 0.5 gives 0.25.
 */
#include "engine/tween/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace engine {

float Eased(Ease ease, float t) {
  // The ends are answered here, so that a tween lands exactly on its target whatever the curve's
  // rounding, and Step gets its jump to 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return glm::sineEaseIn(t);
    case Ease::OutSine:
      return glm::sineEaseOut(t);
    case Ease::InOutSine:
      return glm::sineEaseInOut(t);
    case Ease::InQuad:
      return glm::quadraticEaseIn(t);
    case Ease::OutQuad:
      return glm::quadraticEaseOut(t);
    case Ease::InOutQuad:
      return glm::quadraticEaseInOut(t);
    case Ease::InCubic:
      return glm::cubicEaseIn(t);
    case Ease::OutCubic:
      return glm::cubicEaseOut(t);
    case Ease::InOutCubic:
      return glm::cubicEaseInOut(t);
    case Ease::InBack:
      return glm::backEaseIn(t);
    case Ease::OutBack:
      return glm::backEaseOut(t);
    case Ease::OutElastic:
      return glm::elasticEaseOut(t);
    case Ease::OutBounce:
      return glm::bounceEaseOut(t);
    case Ease::Step:
      return 0;
  }
  return t;
}

}  // namespace engine
