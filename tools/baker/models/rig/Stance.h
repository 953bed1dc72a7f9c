#pragma once

#include <map>
#include <string>

#include "baker/models/rig/Pose.h"

namespace baker {

/// How deep a decal of the face lies in the head while it is not shown.
inline constexpr float kDecalHidingDepth = .012f;

/// A pose as a designer writes it: named controls, explained in content/models/stances.yaml.
/// A control that is one number has it in x.
using Stance = std::map<std::string, vec3>;

/// Every control, with the values that give the bind pose.
Stance RestStance();

/// Plants the feet, lowering the hips as far as that needs, and leads the hands to their places.
Pose Solve(const Stance& stance);

/// The rotation by degrees about z (roll), then x (pitch), then y (yaw).
glm::quat Turn(vec3 degrees);

}  // namespace baker
