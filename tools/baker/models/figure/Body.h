#pragma once

#include "baker/models/geometry/Field.h"
#include "baker/models/geometry/Mesh.h"

/// The body that all characters share, in the bind pose: standing on high heels, legs nearly
/// closed, arms 30 degrees out. Heights: ankle 0.11, knee 0.52, crotch 0.83, hips 0.95, waist 1.12,
/// bust 1.27, shoulder joints 1.35, base of the neck 1.42, chin 1.49, crown 1.74.
namespace baker::body {

const Loft& TorsoLoft();
/// The left leg.
const Loft& LegLoft();
/// In arm space (see `ToArmSpace`): the elbow is at y = -0.26 and the wrist at -0.478.
const Loft& ArmLoft();

/// From the hips to the neck, with bust and shoulders.
float Torso(vec3 p);
float Legs(vec3 p);
/// Torso and legs, without arms and feet.
float Trunk(vec3 p);
float Arms(vec3 p);
float Feet(vec3 p);
/// Everything but the head.
float Whole(vec3 p);

/// The weights of the skin at or beneath the point.
Weights WeightsAt(vec3 p);
/// The same, ignoring the arms: for bodices, belts and trousers.
Weights TrunkWeightsAt(vec3 p);
/// The same, for a point that belongs to the nearer arm.
Weights ArmWeightsAt(vec3 p);

/// The skinned surface. Its UVs are a front view of the left half, 0.2 m wide, from height 1.4
/// down to 0.7, with the arms at the right edge.
Mesh BuildMesh();

}  // namespace baker::body
