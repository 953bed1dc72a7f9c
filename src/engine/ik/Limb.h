#pragma once

#include "engine/base/Math.h"

// The mathematics of a limb of two bones. All points and directions are in one space. A limb's
// "bend" is the unit direction, square to the line from its root to its end, in which its elbow or
// knee sticks out.
namespace engine {

struct Limb {
  Vec3 root{0};
  Vec3 joint{0};
  Vec3 end{0};

  float Length() const { return glm::distance(root, joint) + glm::distance(joint, end); }
};

/// What to multiply onto each bone's rotation, from the left.
struct LimbTurns {
  Quat upper = kNoRotation;
  Quat lower = kNoRotation;
};

/// The unit direction square to `axis` that is nearest to `direction`; any such direction when the
/// two are parallel.
Vec3 SquareTo(Vec3 axis, Vec3 direction);

/// The nearer the limb is to straight, the more `whenStraight` decides.
Vec3 BendOf(const Limb& limb, Vec3 whenStraight);

/// Turns the bend `from` about `axis`, by `share` (0 to 1) of the angle to `towards`. It stays when
/// `towards` lies along the axis.
Vec3 Swivel(Vec3 axis, Vec3 from, Vec3 towards, float share);

/// The bend that the limb takes by itself on its way to `target`: its present one for a target near
/// its end, and more and more the `relaxed` direction for one further off.
Vec3 FreeBend(const Limb& limb, Vec3 bend, Vec3 target, Vec3 relaxed);

/// Takes the end to `target`, or as near as the bones' lengths allow, with the joint on the side of
/// `newBend`. Both bones roll with the bend, so that the joint stays a hinge. A limb with a bone of
/// no length does not move.
LimbTurns SolveLimb(const Limb& limb, Vec3 bend, Vec3 target, Vec3 newBend);

}  // namespace engine
