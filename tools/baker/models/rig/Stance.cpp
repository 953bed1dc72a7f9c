/*
 * Turns named controls into a pose. Solve sets the trunk from its angles, lowers the hips until
 * the legs can reach, and only then solves legs, arms and face, because the limbs hang from what
 * was set before. Feet aim at places in the model, while hands are led relative to the hips. Left
 * and right share the same code through Side, which mirrors what is described for the left.
 */
#include "baker/models/rig/Stance.h"

#include <cmath>

namespace baker {
namespace {

constexpr std::array kTurnedBones{Bone::Pelvis, Bone::Spine,     Bone::Chest,    Bone::Neck,
                                  Bone::Head,   Bone::ShoulderL, Bone::ShoulderR};
constexpr vec3 kForwards(0, 0, 1);

/// One side's view of what is described for the left.
struct Side {
  std::string suffix;
  float sign;

  Bone Of(Bone left) const { return sign > 0 ? left : Twin(left); }
  vec3 Of(vec3 left) const { return {left.x * sign, left.y, left.z}; }
  vec3 ArmAxis(vec3 direction) const { return Of(FromArmSpace(direction) - FromArmSpace({})); }
  vec3 Fingers() const { return ArmAxis({0, -1, 0}); }
  vec3 Palm() const { return ArmAxis({-1, 0, 0}); }
  vec3 Read(const Stance& stance, const std::string& name) const {
    return stance.at(name + suffix);
  }
};

const std::array<Side, 2> kSides{{{"L", 1}, {"R", -1}}};

void LowerHipsToReach(Pose& pose, const Stance& stance, const Side& side) {
  const Bone thigh = side.Of(Bone::ThighL);
  // The straight distance in the bind pose, not the sum of both bones, so a leg at this limit
  // keeps the slight bend it has there.
  const float leg = glm::distance(BindPosition(thigh), BindPosition(side.Of(Bone::FootL)));
  const vec3 gap = pose.WorldPosition(thigh) - side.Read(stance, "foot");
  // With a leg of .8 and a foot .48 to the side, the thigh may be .64 above it; at .70 the hips
  // drop by .06.
  const float highest = std::sqrt(std::max(0.f, leg * leg - gap.x * gap.x - gap.z * gap.z));
  pose[Bone::Pelvis].shift.y -= std::max(0.f, gap.y - highest);
}

void SolveLeg(Pose& pose, const Stance& stance, const Side& side) {
  const Bone foot = side.Of(Bone::FootL);
  ReachFor(pose, foot, side.Read(stance, "foot"), side.Read(stance, "knee"), kForwards);
  pose.SetWorldRotation(foot, Turn(side.Read(stance, "toes")));
}

void SolveArm(Pose& pose, const Stance& stance, const Side& side) {
  const Bone hand = side.Of(Bone::HandL);
  const Bone forearm = side.Of(Bone::ForearmL);
  const glm::quat hips = pose.WorldRotation(Bone::Pelvis);
  // The hand's place is written for unturned hips, so it is carried along with the pelvis.
  const vec3 wrist = pose.WorldPosition(Bone::Pelvis) +
                     hips * (side.Read(stance, "hand") - BindPosition(Bone::Pelvis));
  ReachFor(pose, hand, wrist, hips * side.Read(stance, "elbow"), -kForwards);

  const glm::quat aim = hips * Aim(side.Fingers(), side.Palm(), side.Read(stance, "fingers"),
                                   side.Read(stance, "palm"));
  // The forearm takes half of the hand's twist, or the wrist would wring itself thin.
  const glm::quat bent = glm::inverse(pose.WorldRotation(forearm)) * aim;
  const vec3 axis = Direction(BindPosition(hand) - BindPosition(forearm));
  // A quaternion holds the sine and cosine of half its angle, so this quotient is the tangent of
  // half the twist: 80 degrees give 40.
  const float halfTwist = std::atan(glm::dot(vec3(bent.x, bent.y, bent.z), axis) / bent.w);
  // A turn about the forearm's own length leaves the wrist where it was.
  pose[forearm].rotation *= glm::angleAxis(halfTwist, axis);
  pose.SetWorldRotation(hand, aim);

  // Turning about the cross product of fingers and palm carries the fingers towards the palm on
  // either side.
  pose[side.Of(Bone::FingersL)].rotation = glm::angleAxis(glm::radians(side.Read(stance, "curl").x),
                                                          glm::cross(side.Fingers(), side.Palm()));
  pose.SetWorldRotation(side.Of(Bone::GripL), Turn({}));
}

void SolveEye(Pose& pose, const Stance& stance, const Side& side) {
  pose[side.Of(Bone::EyeL)].shift.z = -kDecalHidingDepth * side.Read(stance, "shut").x;
  const float frown = stance.at("frown").x;
  // The sign makes the brows mirror each other. A frown of 1 tilts them by 15 degrees and lowers
  // them by .002; a negative one raises them.
  pose[side.Of(Bone::BrowL)] = {Turn({0, 0, side.sign * 15 * frown}),
                                {0, -.002f * frown, .002f * std::abs(frown)}};
}

}  // namespace

glm::quat Turn(vec3 degrees) {
  const vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, vec3(0, 1, 0)) * glm::angleAxis(angles.x, vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, vec3(0, 0, 1));
}

// Solve looks controls up with at(), which throws on a missing name, so a control that it reads
// must have an entry here.
Stance RestStance() {
  Stance stance{{"hips", {}}, {"smile", {}}, {"frown", {}}};
  for (const Bone bone : kTurnedBones) stance[BoneName(bone)] = {};
  for (const Side& side : kSides) {
    const Stance limbs{{"foot", BindPosition(side.Of(Bone::FootL))},
                       {"knee", kForwards},
                       {"toes", {}},
                       {"hand", BindPosition(side.Of(Bone::HandL))},
                       {"elbow", -kForwards},
                       {"fingers", side.Fingers()},
                       {"palm", side.Palm()},
                       {"curl", {}},
                       {"shut", {}}};
    for (const auto& [name, value] : limbs) stance[name + side.suffix] = value;
  }
  return stance;
}

Pose Solve(const Stance& stance) {
  Pose pose;
  for (const Bone bone : kTurnedBones) pose[bone].rotation = Turn(stance.at(BoneName(bone)));
  pose[Bone::Pelvis].shift = stance.at("hips");
  pose[Bone::Smile].shift.z = stance.at("smile").x > .5f ? kDecalHidingDepth : 0;
  // Both sides come before any limb is solved, since lowering the hips for one leg moves the other
  // limbs too.
  for (const Side& side : kSides) LowerHipsToReach(pose, stance, side);
  for (const Side& side : kSides) {
    SolveLeg(pose, stance, side);
    SolveArm(pose, stance, side);
    SolveEye(pose, stance, side);
  }
  return pose;
}

}  // namespace baker
