/*
 * Works out where bones and skinned vertices go, and bends limbs towards a target. World places
 * are found by walking up the parents on each call and are not stored, so a change to a bone also
 * moves what hangs from it. Parents therefore have to be final before a child's world rotation is
 * set.
 */
#include "baker/models/rig/Pose.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace baker {
namespace {

// Columns at right angles: the axis, the part of `side` across it, and their cross product. `side`
// must not be parallel to the axis.
glm::mat3 Frame(vec3 axis, vec3 side) {
  axis = Direction(axis);
  const vec3 third = Direction(glm::cross(axis, side));
  return {axis, glm::cross(third, axis), third};
}

}  // namespace

vec3 Pose::LocalPosition(Bone bone) const {
  const auto parent = ParentOf(bone);
  return BindPosition(bone) - (parent ? BindPosition(*parent) : vec3(0)) + (*this)[bone].shift;
}

vec3 Pose::WorldPosition(Bone bone) const {
  const auto parent = ParentOf(bone);
  if (!parent) return LocalPosition(bone);
  return WorldPosition(*parent) + WorldRotation(*parent) * LocalPosition(bone);
}

glm::quat Pose::WorldRotation(Bone bone) const {
  const auto parent = ParentOf(bone);
  return parent ? WorldRotation(*parent) * (*this)[bone].rotation : (*this)[bone].rotation;
}

void Pose::SetWorldRotation(Bone bone, glm::quat rotation) {
  const auto parent = ParentOf(bone);
  (*this)[bone].rotation = parent ? glm::inverse(WorldRotation(*parent)) * rotation : rotation;
}

Mesh Posed(Mesh mesh, const Pose& pose) {
  std::array<mat4, kBoneCount> moves;
  for (int i = 0; i < kBoneCount; ++i) {
    const auto bone = static_cast<Bone>(i);
    // Brings the bone's bind position to the origin, turns, and moves to the joint's new place. No
    // bind rotation has to be undone, as bones start aligned with the world.
    moves[i] = glm::translate(mat4(1), pose.WorldPosition(bone)) *
               glm::translate(glm::mat4_cast(pose.WorldRotation(bone)), -BindPosition(bone));
  }
  for (Vertex& vertex : mesh.vertices) {
    mat4 move(0);
    // Shares run from the heaviest down, so the first zero ends the list.
    for (int i = 0; i < 4 && vertex.weights.shares[i] > 0; ++i) {
      move += moves[Index(vertex.weights.bones[i])] * vertex.weights.shares[i];
    }
    vertex.position = move * vec4(vertex.position, 1);
    vertex.normal = Direction(glm::mat3(move) * vertex.normal);
  }
  return mesh;
}

glm::quat Aim(vec3 fromAxis, vec3 fromSide, vec3 toAxis, vec3 toSide) {
  return glm::quat_cast(Frame(toAxis, toSide) * glm::transpose(Frame(fromAxis, fromSide)));
}

void ReachFor(Pose& pose, Bone end, vec3 target, vec3 bendTowards, vec3 restBend) {
  const Bone middle = *ParentOf(end);
  const Bone root = *ParentOf(middle);
  const vec3 upper = BindPosition(middle) - BindPosition(root);
  const vec3 lower = BindPosition(end) - BindPosition(middle);
  const float a = glm::length(upper);
  const float b = glm::length(lower);

  const vec3 start = pose.WorldPosition(root);
  const glm::mat3 frame = Frame(target - start, bendTowards);
  // Too far a target straightens the limb; too near a one leaves it just short of fully folded.
  const float span = glm::clamp(glm::distance(start, target), std::abs(a - b) + .01f, a + b);
  // Law of cosines: with a and b of 5 and a span of 6, the joint lies 3 along and 4 out.
  const float along = (a * a - b * b + span * span) / (2 * span);
  const vec3 joint = frame[0] * along + frame[1] * std::sqrt(std::max(0.f, a * a - along * along));

  const vec3 restHinge = Frame(upper + lower, restBend)[2];
  // The root goes first, since the middle bone's rotation is stored relative to it.
  pose.SetWorldRotation(root, Aim(upper, restHinge, joint, frame[2]));
  pose.SetWorldRotation(middle, Aim(lower, restHinge, frame[0] * span - joint, frame[2]));
}

}  // namespace baker
