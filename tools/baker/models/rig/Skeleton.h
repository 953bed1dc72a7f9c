#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <optional>
#include <string>

#include "baker/models/geometry/Math.h"

namespace baker {

/// The one skeleton of bodies, pieces and laces. Parents come before their children, and in the
/// bind pose every bone is aligned with the world's axes.
///
/// The face's bones slide its decals in and out of the head; `GripL` is kept upright for bags.
enum class Bone : std::uint8_t {
  Bip001,
  Pelvis,
  Spine,
  Chest,
  Neck,
  Head,
  Smile,
  EyeL,
  BrowL,
  ShoulderL,
  UpperArmL,
  ForearmL,
  HandL,
  FingersL,
  GripL,
  ThighL,
  CalfL,
  FootL,
  EyeR,
  BrowR,
  ShoulderR,
  UpperArmR,
  ForearmR,
  HandR,
  FingersR,
  GripR,
  ThighR,
  CalfR,
  FootR
};
BOOST_DESCRIBE_ENUM(Bone, Bip001, Pelvis, Spine, Chest, Neck, Head, Smile, EyeL, BrowL, ShoulderL,
                    UpperArmL, ForearmL, HandL, FingersL, GripL, ThighL, CalfL, FootL, EyeR, BrowR,
                    ShoulderR, UpperArmR, ForearmR, HandR, FingersR, GripR, ThighR, CalfR, FootR)

inline constexpr int kBoneCount = static_cast<int>(Bone::FootR) + 1;

constexpr int Index(Bone bone) { return static_cast<int>(bone); }

std::string BoneName(Bone bone);
std::optional<Bone> BoneNamed(const std::string& name);
/// Nothing for the root.
std::optional<Bone> ParentOf(Bone bone);
/// The same bone of the other side; a bone of the middle is its own twin.
Bone Twin(Bone bone);
/// Where the joint is in the bind pose.
vec3 BindPosition(Bone bone);

/// Arm space has its origin in the left shoulder joint, -y down the arm and -x out of the palm.
/// `ToArmSpace` folds the right arm onto the left.
vec3 ToArmSpace(vec3 p);
vec3 FromArmSpace(vec3 p);

/// The bones that move a vertex, heaviest first; the shares add up to one.
struct Weights {
  Weights() = default;
  Weights(Bone bone) : bones{bone} {}

  std::array<Bone, 4> bones{};
  vec4 shares{1, 0, 0, 0};
};

/// `a` at 0 and `b` at 1, keeping the four heaviest bones.
Weights Blend(const Weights& a, const Weights& b, float t);
Weights Twin(Weights weights);

}  // namespace baker
