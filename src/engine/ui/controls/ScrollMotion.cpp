/*
 * Computes scroll movement along one axis without keeping state; callers pass in overshoot and
 * velocity and apply the Glide they get back.
 */
#include "engine/ui/controls/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kGive = 0.55f;
/// Per second.
constexpr float kSpringRate = 16;
constexpr float kRestingSpeed = 5;
constexpr float kRestingDistance = 0.2f;

}  // namespace

float RubberBand(float overshoot, float viewSize) {
  if (viewSize <= 0) return 0;
  // Grows ever more slowly: with a view of 100, a pull of 100 shows as 55 / 1.55, about 35.5.
  return overshoot * kGive / (1 + std::abs(overshoot) * kGive / viewSize);
}

float UndoRubberBand(float shown, float viewSize) {
  if (viewSize <= 0) return 0;
  // Solves RubberBand's formula for the pull. The floor of 0.01 keeps the divisor positive when
  // `shown` reaches the view's size.
  return shown / (kGive * std::max(1 - std::abs(shown) / viewSize, 0.01f));
}

Glide Coast(float velocity, float retention, float seconds) {
  velocity *= std::pow(retention, seconds);
  if (std::abs(velocity) < kRestingSpeed) return {};
  return {velocity * seconds, velocity};
}

Glide SpringBack(float overshoot, float velocity, float seconds) {
  const float decay = std::exp(-kSpringRate * seconds);
  // Uses the exact solution for the whole step, so a long frame cannot make the spring unstable.
  const float push = velocity + kSpringRate * overshoot;
  const float left = (overshoot + push * seconds) * decay;
  velocity = (velocity - kSpringRate * push * seconds) * decay;
  if (std::abs(left) < kRestingDistance && std::abs(velocity) < kRestingSpeed) return {-overshoot};
  return {left - overshoot, velocity};
}

}  // namespace engine
