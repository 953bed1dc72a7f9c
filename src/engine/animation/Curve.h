#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

/// A value of up to four numbers over time.
struct Curve {
  struct Key {
    float time;
    Vec4 value;
    /// Of the way from the key before.
    Ease ease = Ease::Linear;
  };

  /// Before the first key and after the last, that key's value. There must be a key.
  Vec4 At(float time) const;

  /// In the order of their times.
  std::vector<Key> keys;
  /// The values are quaternions, as x, y, z and w.
  bool isRotation = false;
};

inline Vec4 PackRotation(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat UnpackRotation(Vec4 v) { return {v.w, v.x, v.y, v.z}; }

/// Rotations go the shorter way.
Vec4 Interpolate(Vec4 from, Vec4 to, float share, bool isRotation);

}  // namespace engine
