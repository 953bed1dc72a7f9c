#pragma once

#include <vector>

#include "engine/base/Math.h"

/// Numbers and vectors; a part of CHelper. Angles are degrees.
class MathHelper {
 public:
  static constexpr engine::Vec3 zeroVec{0};

  static float Clamp01(float value) { return Clamp(0, 1, value); }
  static float Clamp(float min, float max, float value);
  /// `per` is clamped to 0..1.
  static float Lerp(float a, float b, float per);
  static engine::Vec3 LerpPos(engine::Vec3 pos1, engine::Vec3 pos2, float per);
  /// One step towards the target that does not overshoot it.
  static float CheckAddFloat(float nowV, float targetV, float addV);
  static engine::Vec3 CheckAddVec3(engine::Vec3 nowValue, engine::Vec3 targetValue, float addFloat);
  static engine::Vec3 CheckAddVec3(engine::Vec3 nowValue, engine::Vec3 targetValue,
                                   engine::Vec3 addVec);
  /// `startProgress` plus the share of `allTime` that has passed; 0 when that is not finite.
  static float GetPercent(int64_t sfServerTimeNow, int64_t mStartTime, float allTime,
                          float startProgress);

  /// Whether the points are nearer to each other than `lenth`.
  static bool IsLessThan(engine::Vec2 pos1, engine::Vec2 pos2, float lenth);
  static bool IsLessThan(engine::Vec3 pos1, engine::Vec3 pos2, float lenth);
  /// The first nearest point by city-block distance, among those nearer than 100; or zero.
  static engine::Vec2 NearestPos(engine::Vec2 myPos, const std::vector<engine::Vec2>& listPos);

  /// A zero axis turns nothing.
  static engine::Vec3 Rotate(engine::Vec3 source, engine::Vec3 axis, float angle);
  /// Turns `targetPos` about the line through `worldPos` along `axis`, or along +z.
  static engine::Vec3 RotateFoward(engine::Vec3 targetPos, engine::Vec3 worldPos, engine::Vec3 axis,
                                   float angel);
  static engine::Vec3 RotateFoward(engine::Vec3 targetPos, engine::Vec3 worldPos, float angel);
  /// Snaps Euler angles within 30 of a gimbal pole and of a quarter turn about it; others stay.
  static engine::Vec3 DealWithVector3(engine::Vec3 vec);

  /// Grid cells mirrored top to bottom, and turned by a quarter.
  static std::vector<engine::Vec2> FlipArray(std::vector<engine::Vec2> vecArray);
  static std::vector<engine::Vec2> RotateArray(std::vector<engine::Vec2> vecArray);
};
