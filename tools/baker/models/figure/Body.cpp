/*
 * Models the body as a distance field, negative inside, and turns it into a skinned mesh. Lofts,
 * capsules and ellipsoids describe the left half, and folding the point onto that side yields the
 * right one. SmoothMin melts the shapes together, with its last argument as the width of the seam.
 * BuildMesh meshes the whole field, then asks the same fields for bone weights, shading and UVs,
 * so a changed shape carries through to all of them.
 */
#include "baker/models/figure/Body.h"

#include <algorithm>
#include <cmath>

#include "baker/models/geometry/FieldMesher.h"

namespace baker::body {
namespace {

constexpr std::size_t kTriangles = 7800;
constexpr vec3 kCreaseColour(.80f, .64f, .62f);

/// Adds fingers and thumb to the palm; `q` is in arm space.
float WithFingers(float palm, vec3 q) {
  constexpr std::array kLengths{.055f, .068f, .074f, .067f};
  float fingers = 1;
  for (int i = 0; i < 4; ++i) {
    const float fan = (i - 1.7f) * .0042f;
    const float curl = .0175f - .0028f * i;
    const vec3 knuckle(0, -.548f - .008f * std::sin(i * .9f), -.0055f + .0118f * i);
    const vec3 middle = knuckle + vec3(-curl * .25f, -kLengths[i] * .52f, fan * .6f);
    const vec3 tip = knuckle + vec3(-curl, -kLengths[i], fan);
    // A plain minimum keeps the fingers separate, where a smooth one would web them. Only the
    // joints to the palm are smoothed, below.
    fingers = std::min({fingers, Capsule(q, knuckle, middle, .0068f, .0057f),
                        Capsule(q, middle, tip, .0057f, .0044f)});
  }
  const vec3 thumbJoint(-.010f, -.530f, .039f);
  const float thumb = std::min(Capsule(q, {-.003f, -.499f, .018f}, thumbJoint, .0105f, .007f),
                               Capsule(q, thumbJoint, {-.015f, -.560f, .049f}, .007f, .0052f));
  return SmoothMin(SmoothMin(palm, fingers, .005f), thumb, .007f);
}

// Weights are worked out for the left side and swapped to the right bones here. The middle, x = 0,
// counts as left.
Weights OnSideOf(vec3 p, const Weights& left) { return p.x < 0 ? Twin(left) : left; }

/// 1 on the arm and 0 on the torso: a wide blend over the shoulder, a sharp one under the armpit.
float ArmShare(vec3 p) {
  const float blend = glm::mix(.012f, .040f, Ease(1.285f, 1.355f, p.y));
  // The difference is positive where the arm is nearer than the trunk. The blend reaches .012 to
  // either side under the armpit and .040 over the shoulder.
  return Ease(-blend, blend, Trunk(p) - Arms(p));
}

/// Wrinkles the joints, so that simplification leaves them enough triangles to bend.
vec3 WithJointsWrinkled(vec3 p) {
  const auto near = [&](Bone joint, float radius) {
    // 0 at the radius, rising to 1 at half of it. The folded point makes one left joint stand for
    // both sides.
    return Ease(radius, radius / 2, glm::distance(LeftHalf(p), BindPosition(joint)));
  };
  const float bending = near(Bone::ForearmL, .08f) + near(Bone::CalfL, .11f) * .7f +
                        near(Bone::UpperArmL, .11f) * .6f + near(Bone::HandL, .05f) * .6f +
                        .3f * Ease(.7f, .8f, p.y);
  // The waves are 2 pi / 90, about .07 m, long and at most .003 m times the bending high.
  return p + .003f * bending * glm::sin(vec3(p.y, p.z, p.y + p.x) * 90.f);
}

}  // namespace

const Loft& TorsoLoft() {
  // Built once, on the first call, and then shared; the language guards this against several
  // threads. The rows go upwards, and the fourth value is least at the waist, .091 at height 1.12.
  static const Loft loft({{.89f, 0, -.010f, .110f, .070f},
                          {.94f, 0, -.013f, .138f, .090f},
                          {.99f, 0, -.008f, .135f, .087f},
                          {1.05f, 0, .002f, .112f, .073f},
                          {1.12f, 0, .008f, .091f, .063f},
                          {1.18f, 0, .009f, .098f, .069f},
                          {1.25f, 0, .008f, .112f, .079f},
                          {1.31f, 0, .002f, .116f, .074f},
                          {1.345f, 0, -.004f, .110f, .058f}});
  return loft;
}

const Loft& LegLoft() {
  static const Loft loft({{.105f, .052f, -.010f, .021f, .025f},
                          {.15f, .052f, -.008f, .019f, .022f},
                          {.23f, .054f, -.008f, .026f, .028f},
                          {.34f, .058f, -.010f, .039f, .042f},
                          {.42f, .060f, -.008f, .043f, .046f},
                          {.50f, .060f, .003f, .038f, .041f},
                          {.56f, .062f, .007f, .041f, .045f},
                          {.68f, .069f, .006f, .056f, .061f},
                          {.80f, .076f, .001f, .068f, .075f},
                          {.90f, .074f, -.008f, .072f, .082f}});
  return loft;
}

const Loft& ArmLoft() {
  static const Loft loft({{-.550f, 0, .012f, .0085f, .0235f},
                          {-.52f, 0, .011f, .011f, .0235f},
                          {-.475f, 0, .008f, .0125f, .016f},
                          {-.41f, 0, .004f, .018f, .020f},
                          {-.32f, 0, -.004f, .0262f, .027f},
                          {-.26f, 0, -.008f, .0262f, .0272f},
                          {-.17f, 0, -.005f, .0295f, .031f},
                          {-.07f, 0, 0, .032f, .034f},
                          {-.018f, -.001f, 0, .031f, .034f}});
  return loft;
}

float Torso(vec3 p) {
  p = LeftHalf(p);
  float d = TorsoLoft().Distance(p);
  // Adds the bust, then the shoulder out to x = .120, then the neck, each melted into the result
  // so far.
  d = SmoothMin(d, Ellipsoid(p, {.047f, 1.268f, .050f}, {.055f, .052f, .050f}), .035f);
  d = SmoothMin(d, Capsule(p, {.02f, 1.398f, -.014f}, {.120f, 1.354f, -.008f}, .027f, .025f), .03f);
  return SmoothMin(d, Capsule(p, {0, 1.38f, -.012f}, {0, 1.53f, 0}, .034f, .030f), .025f);
}

float Legs(vec3 p) { return LegLoft().Distance(LeftHalf(p)); }

// The torso's loft begins at .89, so below .7 it is much further from the legs' surface than the
// .022 seam, and leaving it out makes no step there.
float Trunk(vec3 p) { return p.y < .7f ? Legs(p) : SmoothMin(Torso(p), Legs(p), .022f); }

float Arms(vec3 p) {
  const vec3 q = ToArmSpace(p);
  const float arm = ArmLoft().Distance(q);
  // The costly fingers are only worked out near the hand. The longest one ends at about y = -.63,
  // some .08 past the loft's end at -.550 and so within the limit of .12.
  return q.y < -.45f && arm < .12f ? WithFingers(arm, q) : arm;
}

float Feet(vec3 p) {
  p = LeftHalf(p);
  float d = Capsule(p, {.052f, .10f, -.012f}, {.056f, .026f, .055f}, .022f, .020f);
  d = SmoothMin(d, Ellipsoid(p, {.057f, .018f, .080f}, {.023f, .012f, .040f}), .015f);
  return SmoothMin(d, Ellipsoid(p, {.052f, .085f, -.026f}, {.020f, .023f, .021f}), .015f);
}

float Whole(vec3 p) {
  // The feet end near .12 and the hands hang far higher, so neither is cut by this border at .25.
  // Above it, feet are left out; below it, torso and arms.
  if (p.y < .25f) return SmoothMin(Legs(p), Feet(p), .012f);
  return SmoothMin(Trunk(p), Arms(p), glm::mix(.010f, .014f, Ease(1.31f, 1.37f, p.y)));
}

Weights TrunkWeightsAt(vec3 p) {
  using enum Bone;
  const vec3 q = LeftHalf(p);
  // Each Blend moves from the result so far to the next bone, so the order runs along the chain.
  // The thigh holds down to .565 and the calf takes over fully at .465, around the knee at .52.
  Weights leg = Blend(ThighL, CalfL, Ease(.565f, .465f, q.y));
  leg = Blend(leg, FootL, Ease(.145f, .095f, q.y));
  // Both thighs share the skin around x = 0: over a width of .032 to each side at the crotch, so
  // that it stretches softly, but only .002 further down, where the legs must part cleanly.
  const float gusset = .03f * Ease(.76f, .86f, q.y) + .002f;
  leg = Blend(Twin(leg), leg, Ease(-gusset, gusset, q.x));

  Weights spine = Blend(Pelvis, Spine, Ease(1.01f, 1.14f, q.y));
  spine = Blend(spine, Chest, Ease(1.12f, 1.25f, q.y));
  // The product confines the shoulder bone to skin that is both far out and high up.
  spine = Blend(spine, ShoulderL, Ease(.03f, .12f, q.x) * Ease(1.28f, 1.36f, q.y));
  spine = Blend(spine, Neck, Ease(1.405f, 1.46f, q.y));
  spine = Blend(spine, Head, Ease(1.47f, 1.53f, q.y));
  // The border between hip and thigh climbs outwards: the spine's weights hold alone from .95 up
  // in the middle, but from .99 up at x = .1.
  return OnSideOf(p, Blend(spine, leg, Ease(.95f, .79f, q.y - q.x * .4f)));
}

Weights ArmWeightsAt(vec3 p) {
  using enum Bone;
  const vec3 q = ToArmSpace(p);
  Weights arm = Blend(UpperArmL, ForearmL, Ease(-.222f, -.298f, q.y));
  arm = Blend(arm, HandL, Ease(-.455f, -.497f, q.y));
  // 1 on the thumb, which lies beyond the fingers in z and ends above their tips. It takes the
  // finger weight away there, so that the thumb stays with the hand when the fingers bend.
  const float thumb = Ease(.036f, .041f, q.z) * Ease(-.578f, -.568f, q.y);
  return OnSideOf(p, Blend(arm, FingersL, Ease(-.540f, -.590f, q.y) * (1 - thumb)));
}

Weights WeightsAt(vec3 p) { return Blend(TrunkWeightsAt(p), ArmWeightsAt(p), ArmShare(p)); }

Mesh BuildMesh() {
  // The box must enclose the surface: the soles reach down to about .006 and the neck ends at 1.53
  // + .030 = 1.56.
  Mesh mesh = MeshField(Whole, {{-.49f, -.01f, -.12f}, {.49f, 1.58f, .14f}}, .0034f, kTriangles,
                        WithJointsWrinkled);
  mesh.Skin(WeightsAt);
  for (Vertex& vertex : mesh.vertices) {
    const vec3 p = vertex.position;
    const float underChin = Ease(1.44f, 1.51f, p.y) * .6f;
    // Openness counts for 35 % only, so a closed crease keeps a light of .65. Under the chin up to
    // 60 % of that is taken away.
    const float light = glm::mix(Openness(Whole, p, vertex.normal), 1.f, .65f) * (1 - underChin);
    vertex.colour = glm::mix(kCreaseColour, vec3(1), light);
    // On the arms the second term adds up to 1, which pushes them to the right edge, where the
    // clamp holds them at .99. Height 1.05 gives v = .5, and all below .7 shares the last row.
    const float across = std::abs(p.x) / .2f + Ease(.5f, 1, ArmShare(p));
    vertex.uv = glm::clamp(vec2(across, (1.4f - p.y) / .7f), .01f, .99f);
  }
  return mesh;
}

}  // namespace baker::body
