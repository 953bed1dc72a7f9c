#pragma once

// How scrolled content moves along one axis. An overshoot is the signed distance by which the
// content has passed one of its ends.
namespace engine {

/// The overshoot shown for a finger that has pulled `overshoot` far; it never reaches `viewSize`.
float RubberBand(float overshoot, float viewSize);
/// The pull that `RubberBand` would show as `shown`.
float UndoRubberBand(float shown, float viewSize);

struct Glide {
  float distance = 0;
  float velocity = 0;
};

/// Free movement for `seconds`; `retention` is the share of the velocity left after one second.
Glide Coast(float velocity, float retention, float seconds);
/// Returns to the end like a critically damped spring, and comes to rest exactly on it.
Glide SpringBack(float overshoot, float velocity, float seconds);

}  // namespace engine
