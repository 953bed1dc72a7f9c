/*
 * Bends a two-bone limb by the law of cosines and gives the result as one turn for each bone.
 * Directions go through SquareTo, which falls back to some unit vector for parallel or zero input,
 * so the cross products that follow don't collapse. SolveLimb needs the present bend as well as
 * the new one, because it measures each bone's roll between the two. Nothing is kept between
 * calls.
 */
#include "engine/ik/Limb.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTiny = 1e-5f;
/// As shares of the limb's length: a joint that sticks out less says little about the bend, and a
/// target that lies further from the end owes nothing to the present bend.
constexpr float kNearlyStraight = 0.02f;
constexpr float kFarTarget = 0.5f;

Vec3 DirectionOr(Vec3 vector, Vec3 fallback) {
  const float length = glm::length(vector);
  return length > kTiny ? vector / length : fallback;
}

Vec3 Across(Vec3 axis, Vec3 vector) {
  axis = DirectionOr(axis, Vec3(0));
  return vector - axis * glm::dot(axis, vector);
}

/// A limb that is folded onto its root counts as pointing along its upper bone.
Vec3 AxisOf(const Limb& limb) {
  return DirectionOr(limb.end - limb.root, DirectionOr(limb.joint - limb.root, {0, -1, 0}));
}

Vec3 AxisTo(const Limb& limb, Vec3 target) { return DirectionOr(target - limb.root, AxisOf(limb)); }

Quat FrameOf(Vec3 bone, Vec3 hinge) {
  const Vec3 x = glm::normalize(bone);
  const Vec3 y = SquareTo(x, hinge);
  return glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
}

Quat Turn(Vec3 bone, Vec3 hinge, Vec3 newBone, Vec3 newHinge) {
  return glm::normalize(FrameOf(newBone, newHinge) * glm::conjugate(FrameOf(bone, hinge)));
}

}  // namespace

Vec3 SquareTo(Vec3 axis, Vec3 direction) {
  // Picks whichever of x and z the axis leans on less, so that the fallback cannot be parallel to
  // it.
  const Vec3 other = std::abs(axis.x) < std::abs(axis.z) ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
  return DirectionOr(Across(axis, direction), glm::normalize(Across(axis, other)));
}

Vec3 BendOf(const Limb& limb, Vec3 whenStraight) {
  const Vec3 axis = AxisOf(limb);
  // In a limb of length 1 the nudge is 0.02 long, so a joint sticking out by 0.02 weighs as much
  // as `whenStraight`.
  const Vec3 nudge = SquareTo(axis, whenStraight) * (kNearlyStraight * limb.Length());
  return SquareTo(axis, limb.joint - limb.root + nudge);
}

Vec3 Swivel(Vec3 axis, Vec3 from, Vec3 towards, float share) {
  from = SquareTo(axis, from);
  const Vec3 side = glm::cross(DirectionOr(axis, Vec3(0)), from);
  const Vec3 goal = DirectionOr(Across(axis, towards), from);
  // The signed angle takes the shorter way round. A goal that fell back to `from` gives 0.
  const float angle = std::atan2(glm::dot(goal, side), glm::dot(goal, from)) * share;
  return from * std::cos(angle) + side * std::sin(angle);
}

Vec3 FreeBend(const Limb& limb, Vec3 bend, Vec3 target, Vec3 relaxed) {
  const Vec3 axis = AxisTo(limb, target);
  const Vec3 carried = Quat(AxisOf(limb), axis) * bend;
  const float far = std::max(kFarTarget * limb.Length(), kTiny);
  return Swivel(axis, carried, relaxed, glm::smoothstep(0.f, far, glm::distance(limb.end, target)));
}

LimbTurns SolveLimb(const Limb& limb, Vec3 bend, Vec3 target, Vec3 newBend) {
  const Vec3 upper = limb.joint - limb.root;
  const Vec3 lower = limb.end - limb.joint;
  const float a = glm::length(upper);
  const float b = glm::length(lower);
  if (a < kTiny || b < kTiny) return {};

  const Vec3 axis = AxisTo(limb, target);
  newBend = SquareTo(axis, newBend);
  // The lower bound keeps the division below away from zero when both bones are equally long.
  const float reach =
      std::clamp(glm::distance(limb.root, target), std::max(std::abs(a - b), kTiny), a + b);
  // With bones of 3 and 4 and a reach of 5, `along` is 1.8 and `out` 2.4.
  const float along = (reach + (a - b) * (a + b) / reach) / 2;
  // At full stretch, rounding can push the difference below zero.
  const float out = std::sqrt(std::max(a * a - along * along, 0.f));
  const Vec3 newUpper = axis * along + newBend * out;
  const Vec3 newLower = axis * reach - newUpper;

  const Vec3 hinge = glm::cross(AxisOf(limb), bend);
  const Vec3 newHinge = glm::cross(axis, newBend);
  return {Turn(upper, hinge, newUpper, newHinge), Turn(lower, hinge, newLower, newHinge)};
}

}  // namespace engine
