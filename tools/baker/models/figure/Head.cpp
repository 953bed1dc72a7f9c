/*
 * Models the head as a distance field, meshes it, and lays the moving face decals on the same
 * field. Because head and decals share the shape, the UV mapping and the softened normals, the
 * decals fit the surface and blend with its shading. Both builders must therefore get the same
 * HeadShape.
 */
#include "baker/models/figure/Head.h"

#include <glm/gtc/matrix_transform.hpp>

#include "baker/models/geometry/FieldMesher.h"
#include "baker/models/geometry/Surfaces.h"
#include "baker/models/rig/Stance.h"

namespace baker {
namespace {

constexpr std::size_t kTriangles = 2100;
constexpr float kDecalGap = .0011f;
constexpr vec2 kFaceCentre(0, 1.58f);

// Height 1.68 maps to v = 0 and 1.48 to v = 1; the negative divisor turns the picture's v
// downwards.
vec2 FaceUv(vec2 front) { return .5f + (front - kFaceCentre) / vec2(.2f, -.2f); }

/// The face is lit as if it were rounder than it is, which keeps it free of hard shadows.
vec3 SoftNormal(const Field& head, vec3 p) {
  const vec3 round = Direction((p - vec3(0, 1.575f, -.03f)) * vec3(1, .7f, 1));
  return Direction(glm::mix(Gradient(head, p), round, .45f * Ease(0, .05f, p.z)));
}

Mesh Decal(const Field& head, vec2 topLeft, vec2 bottomRight, Bone bone, float drawnHigher = 0) {
  Mesh decal = Grid(10, 6, [&](float u, float v) {
    // Each point starts inside the head at z = .02 and moves forward to just off the skin, so the
    // rectangle must lie within the head at that depth.
    const vec3 inside(glm::mix(topLeft, bottomRight, vec2(u, v)), .02f);
    return inside + vec3(0, 0, Reach(head, inside, {0, 0, 1}, kDecalGap));
  });
  for (Vertex& vertex : decal.vertices) {
    vertex.normal = SoftNormal(head, vertex.position);
    vertex.uv = FaceUv(vec2(vertex.position) + vec2(0, drawnHigher));
    vertex.weights = bone;
  }
  return decal;
}

}  // namespace

float HeadShape::Distance(vec3 p) const {
  // Folding space to one side means that a single ear below yields both.
  p = LeftHalf(p);
  float d = Ellipsoid(p, {0, 1.632f, .002f}, {.094f, .104f, .100f});
  d = SmoothMin(d, Ellipsoid(p, {0, 1.566f, .028f}, cheeks), .03f);
  d = SmoothMin(d, Ellipsoid(p, {0, 1.517f, .062f}, chin), .03f);
  d = SmoothMin(d, Capsule(p, {0, 1.580f, .094f}, {0, 1.559f, .102f}, .003f, noseTip), .012f);
  return SmoothMin(d, Ellipsoid(p, {.090f, 1.582f, -.002f}, {.009f, .020f, .012f}), .005f);
}

Mesh BuildHead(const HeadShape& shape) {
  const Field field = [&](vec3 p) { return shape.Distance(p); };
  // Hair hides the skull, so it is judged small and the face large.
  const auto faceFirst = [](vec3 p) {
    const float size = glm::mix(.45f, 1.f, Ease(-.05f, .02f, p.z) * Ease(1.74f, 1.66f, p.y));
    return (p - vec3(0, 1.6f, 0)) * size;
  };
  // The box must enclose the whole surface, so a much larger chin or nose needs a larger box.
  Mesh mesh = MeshField(field, {{-.11f, 1.48f, -.11f}, {.11f, 1.75f, .125f}}, .0028f, kTriangles,
                        faceFirst);
  for (Vertex& vertex : mesh.vertices) {
    const vec3 p = vertex.position;
    // Behind the ears the picture's plain rim takes over.
    const vec2 outwards(Direction({vec2(p) - kFaceCentre, 0}));
    // Only points behind z = .01 are pushed: at z = -.04 by .1 m, half the picture's width.
    vertex.uv =
        glm::clamp(FaceUv(vec2(p) + outwards * std::max(0.f, .01f - p.z) * 2.f), .01f, .99f);
    vertex.normal = SoftNormal(field, p);
    vertex.weights = Bone::Head;
  }
  return mesh;
}

Mesh BuildFaceDecals(const HeadShape& shape) {
  const Field field = [&](vec3 p) { return shape.Distance(p); };
  Mesh decals = Decal(field, {-.026f, 1.548f}, {.026f, 1.516f}, Bone::Smile);
  // The smile is moved back before the eyes and brows are added, so it alone is hidden. Its UVs
  // and normals were already taken at the surface.
  decals.Transform(glm::translate(mat4(1), {0, 0, -kDecalHidingDepth}));
  for (const auto& [left, right, eye, brow] : {std::tuple{.014f, .074f, Bone::EyeL, Bone::BrowL},
                                               {-.074f, -.014f, Bone::EyeR, Bone::BrowR}}) {
    decals.Append(Decal(field, {left, 1.620f}, {right, 1.572f}, eye));
    decals.Append(Decal(field, {left, 1.638f}, {right, 1.610f}, brow, .03f));
  }
  return decals;
}

}  // namespace baker
