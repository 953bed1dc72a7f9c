/*
 * Holds the bind pose and the lookups on it. Only the middle and left joints are tabled; a right
 * bone is turned into its left twin, looked up, and the answer mirrored. Blend merges two sets of
 * vertex weights, heaviest first, as skinning expects.
 */
#include "baker/models/rig/Skeleton.h"

#include <algorithm>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <cmath>
#include <utility>

namespace baker {
namespace {

// Left and right bones follow in the same order, so one fixed step leads across: HandL is 12,
// HandR 23.
constexpr int kSideBones = Index(Bone::EyeR) - Index(Bone::EyeL);
constexpr vec3 kShoulderJoint(.126f, 1.354f, -.008f);
constexpr float kArmSpread = 30 * kPi / 180;

struct Joint {
  Bone parent;
  vec3 position;
};

/// The middle and the left side, in the order of `Bone`.
const Joint& LeftJoint(Bone bone) {
  using enum Bone;
  // Positions are in model space, not relative to the parent.
  static const std::array<Joint, Index(EyeR)> joints{{
      {Bip001, {0, 0, 0}},
      {Bip001, {0, .97f, -.006f}},
      {Pelvis, {0, 1.08f, 0}},
      {Spine, {0, 1.20f, 0}},
      {Chest, {0, 1.42f, -.012f}},
      {Neck, {0, 1.515f, 0}},
      {Head, {0, 1.52f, .09f}},
      {Head, {.04f, 1.585f, .09f}},
      {Head, {.044f, 1.614f, .09f}},
      {Chest, {.02f, 1.37f, -.008f}},
      {ShoulderL, kShoulderJoint},
      {UpperArmL, FromArmSpace({0, -.26f, -.008f})},
      {ForearmL, FromArmSpace({0, -.478f, .008f})},
      {HandL, FromArmSpace({0, -.556f, .012f})},
      {HandL, FromArmSpace({-.014f, -.565f, .012f})},
      {Pelvis, {.072f, .92f, -.006f}},
      {ThighL, {.060f, .515f, .006f}},
      {CalfL, {.052f, .11f, -.010f}},
  }};
  return joints[Index(bone)];
}

bool IsRight(Bone bone) { return bone >= Bone::EyeR; }

vec3 TurnAboutZ(vec3 p, float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

}  // namespace

std::string BoneName(Bone bone) { return boost::describe::enum_to_string(bone, ""); }

std::optional<Bone> BoneNamed(const std::string& name) {
  Bone bone{};
  if (!boost::describe::enum_from_string(name.c_str(), bone)) return std::nullopt;
  return bone;
}

std::optional<Bone> ParentOf(Bone bone) {
  if (bone == Bone::Bip001) return std::nullopt;
  // CalfR becomes CalfL, whose parent ThighL turns back into ThighR. ThighR gets the Pelvis, which
  // is its own twin.
  return IsRight(bone) ? Twin(LeftJoint(Twin(bone)).parent) : LeftJoint(bone).parent;
}

Bone Twin(Bone bone) {
  if (bone < Bone::EyeL) return bone;
  return static_cast<Bone>(Index(bone) + (IsRight(bone) ? -kSideBones : kSideBones));
}

vec3 BindPosition(Bone bone) {
  return IsRight(bone) ? MirrorX(LeftJoint(Twin(bone)).position) : LeftJoint(bone).position;
}

vec3 ToArmSpace(vec3 p) { return TurnAboutZ(LeftHalf(p) - kShoulderJoint, -kArmSpread); }

// The arm hangs outwards: straight down, (0, -1, 0), turns into about (.5, -.87, 0).
vec3 FromArmSpace(vec3 p) { return kShoulderJoint + TurnAboutZ(p, kArmSpread); }

Weights Blend(const Weights& a, const Weights& b, float t) {
  if (t <= 0) return a;
  if (t >= 1) return b;
  std::array<float, kBoneCount> shares{};
  for (int i = 0; i < 4; ++i) {
    // A bone in both sets gathers both parts in one slot. All Chest blended with all Neck at .25
    // gives .75 and .25.
    shares[Index(a.bones[i])] += a.shares[i] * (1 - t);
    shares[Index(b.bones[i])] += b.shares[i] * t;
  }
  Weights result;
  for (int i = 0; i < 4; ++i) {
    const auto heaviest = std::ranges::max_element(shares);
    result.bones[i] = static_cast<Bone>(heaviest - shares.begin());
    // Emptying the slot lets the next round find the next heaviest.
    result.shares[i] = std::exchange(*heaviest, 0.f);
  }
  // Up to eight bones may come in and four are kept, so the sum can have dropped below one.
  result.shares /= glm::dot(result.shares, vec4(1));
  return result;
}

Weights Twin(Weights weights) {
  for (Bone& bone : weights.bones) bone = Twin(bone);
  return weights;
}

}  // namespace baker
