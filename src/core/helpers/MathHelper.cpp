/*
 * Computes clamped blends, limited steps, distances, rotations and grid turns from the arguments
 * alone, with no stored state. The vector methods build on simpler ones: CheckAddVec3 steps each
 * axis with CheckAddFloat, and RotateFoward is Rotate applied to the offset from a centre.
 */
#include "core/helpers/MathHelper.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;
using engine::Vec3;

namespace {

// The search starts at 0, so an empty list gives 0; a largest value of 2.5 gives 2.
float LargestWhole(const std::vector<Vec2>& cells, int axis) {
  float largest = 0;
  for (const Vec2 cell : cells) largest = std::max(largest, cell[axis]);
  return std::trunc(largest);
}

}  // namespace

float MathHelper::Clamp(float min, float max, float value) {
  return value < min ? min : std::min(value, max);
}

float MathHelper::Lerp(float a, float b, float per) { return a + (b - a) * Clamp01(per); }

Vec3 MathHelper::LerpPos(Vec3 pos1, Vec3 pos2, float per) {
  return pos1 + (pos2 - pos1) * Clamp01(per);
}

float MathHelper::CheckAddFloat(float nowV, float targetV, float addV) {
  // `addV` must not be negative, or the value moves away from the target. From 3 to 10 by 4 the
  // steps are 7 and 10.
  return nowV < targetV ? std::min(nowV + addV, targetV) : std::max(nowV - addV, targetV);
}

Vec3 MathHelper::CheckAddVec3(Vec3 nowValue, Vec3 targetValue, float addFloat) {
  for (int i = 0; i < 3; ++i) nowValue[i] = CheckAddFloat(nowValue[i], targetValue[i], addFloat);
  return nowValue;
}

Vec3 MathHelper::CheckAddVec3(Vec3 nowValue, Vec3 targetValue, Vec3 addVec) {
  for (int i = 0; i < 3; ++i) {
    // The sign is dropped because CheckAddFloat picks the direction itself.
    nowValue[i] = CheckAddFloat(nowValue[i], targetValue[i], std::abs(addVec[i]));
  }
  return nowValue;
}

float MathHelper::GetPercent(int64_t sfServerTimeNow, int64_t mStartTime, float allTime,
                             float startProgress) {
  // The times are subtracted as integers first, since a float would lose the low digits of a large
  // timestamp. The sum is not clamped and can pass 1.
  const float percent = static_cast<float>(sfServerTimeNow - mStartTime) / allTime + startProgress;
  return std::isfinite(percent) ? percent : 0;
}

bool MathHelper::IsLessThan(Vec2 pos1, Vec2 pos2, float lenth) {
  return IsLessThan(Vec3(pos1, 0), Vec3(pos2, 0), lenth);
}

bool MathHelper::IsLessThan(Vec3 pos1, Vec3 pos2, float lenth) {
  // Comparing squares saves the root. The test is strict: (0, 0) and (3, 4) are not nearer than 5.
  return glm::dot(pos1 - pos2, pos1 - pos2) < lenth * lenth;
}

Vec2 MathHelper::NearestPos(Vec2 myPos, const std::vector<Vec2>& listPos) {
  Vec2 nearest{0};
  float shortest = 100;
  for (const Vec2 pos : listPos) {
    // City-block distance can order points differently from a straight line: from the origin, (0,
    // 60) at 60 beats (30, 40) at 70.
    const float distance = std::abs(pos.x - myPos.x) + std::abs(pos.y - myPos.y);
    if (distance < shortest) {
      shortest = distance;
      nearest = pos;
    }
  }
  return nearest;
}

Vec3 MathHelper::Rotate(Vec3 source, Vec3 axis, float angle) {
  // Normalising a zero vector would give NaN.
  if (axis == zeroVec) return source;
  return glm::angleAxis(glm::radians(angle), glm::normalize(axis)) * source;
}

Vec3 MathHelper::RotateFoward(Vec3 targetPos, Vec3 worldPos, Vec3 axis, float angel) {
  return worldPos + Rotate(targetPos - worldPos, axis, angel);
}

Vec3 MathHelper::RotateFoward(Vec3 targetPos, Vec3 worldPos, float angel) {
  return RotateFoward(targetPos, worldPos, {0, 0, 1}, angel);
}

Vec3 MathHelper::DealWithVector3(Vec3 vec) {
  constexpr float kReach = 30;
  const bool atLowerPole = std::abs(vec.x - 270) < kReach;
  if (!atLowerPole && std::abs(vec.x - 90) >= kReach) return vec;

  // At a pole, y and z turn about the same line, so they are folded into one turn and y can become
  // 0 in the result.
  float turn = atLowerPole ? std::fmod(vec.z + vec.y, 360.f) : vec.z - vec.y;
  if (!atLowerPole && turn < 0) turn += 360;
  const float rest = std::abs(std::fmod(turn, 90.f));
  if (rest >= kReach && 90 - rest >= kReach) return vec;

  // A rest above 60 rounds up to the next quarter: (95, 20, 190) has a turn of 170 and a rest of
  // 80, which gives 1 + 1 quarters and (90, 0, 180). Four quarters wrap round to 0.
  const float quarters = std::floor(turn / 90) + (rest > 90 - kReach ? 1 : 0);
  return {atLowerPole ? 270 : 90, 0, std::abs(std::fmod(quarters, 4.f) * 90)};
}

std::vector<Vec2> MathHelper::FlipArray(std::vector<Vec2> vecArray) {
  const float top = LargestWhole(vecArray, 1);
  for (Vec2& cell : vecArray) cell.y = top - cell.y - 1;
  return vecArray;
}

std::vector<Vec2> MathHelper::RotateArray(std::vector<Vec2> vecArray) {
  const float right = LargestWhole(vecArray, 0);
  // The right side is built in full before it is assigned, so both parts read the old cell. With
  // `right` at 2, (2, 1) becomes (1, 2).
  for (Vec2& cell : vecArray) cell = {right - cell.y, cell.x};
  return vecArray;
}
