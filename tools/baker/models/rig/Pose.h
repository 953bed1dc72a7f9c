#pragma once

#include <array>
#include <glm/gtc/quaternion.hpp>

#include "baker/models/geometry/Mesh.h"

namespace baker {

/// How every bone departs from the bind pose, in its parent's space.
struct Pose {
  struct Joint {
    glm::quat rotation{1, 0, 0, 0};
    vec3 shift{0};
  };

  std::array<Joint, kBoneCount> joints{};

  Joint& operator[](Bone bone) { return joints[Index(bone)]; }
  const Joint& operator[](Bone bone) const { return joints[Index(bone)]; }

  /// The joint's place in its parent's space.
  vec3 LocalPosition(Bone bone) const;
  vec3 WorldPosition(Bone bone) const;
  glm::quat WorldRotation(Bone bone) const;
  void SetWorldRotation(Bone bone, glm::quat rotation);
};

/// The mesh moved by its weights, as the game draws it.
Mesh Posed(Mesh mesh, const Pose& pose);

/// Bends the limb that ends in `end` (a hand or foot) so that it reaches `target`, or points at
/// it when it is too far. The middle joint moves towards `bendTowards`; `restBend` is where it
/// would move in the bind pose.
void ReachFor(Pose& pose, Bone end, vec3 target, vec3 bendTowards, vec3 restBend);

/// The rotation that takes `fromAxis` to `toAxis` and turns `fromSide` as near `toSide` as it can.
glm::quat Aim(vec3 fromAxis, vec3 fromSide, vec3 toAxis, vec3 toSide);

}  // namespace baker
