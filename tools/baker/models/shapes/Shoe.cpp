/*
 * Describes the left shoe as a distance field, negative inside, and turns that field into a mesh.
 * The upper follows the foot of the body model and blends into the heel, and the ground cuts both
 * off. The field of the upper is then measured again at the finished vertices to shade them.
 */
#include "baker/models/shapes/Shoe.h"

#include "baker/models/figure/Body.h"
#include "baker/models/geometry/FieldMesher.h"

namespace baker {
namespace {

constexpr float kLeather = .0042f;

float Upper(const ShoeShape& shape, vec3 p) {
  const float toeCap = Capsule(p, {.057f, .017f, .085f}, {.056f, .011f, .126f}, .016f, .008f);
  const float foot = SmoothMin(body::Whole(p) - kLeather, toeCap, .012f);
  if (shape.shaft > 0) return SmoothMax(foot, p.y - shape.shaft, .003f);
  // The top line falls from the heel along the arch, and rises again over the toes.
  const float overArch = glm::dot(p - vec3(0, .099f, -.022f), glm::normalize(vec3(0, 1, .78f)));
  const float throat = .076f - p.z - 22 * (p.x - .057f) * (p.x - .057f);
  return SmoothMax(foot, SmoothMin(overArch, throat, .006f), .003f);
}

float Heel(const ShoeShape& shape, vec3 p) {
  const vec3 top(.052f, .076f, -.029f);
  const vec3 ground(.052f, 0, -.028f);
  float heel = Capsule(p, top, ground, std::max(.013f, shape.heel), shape.heel);
  if (shape.wedge) {
    heel = SmoothMin(heel, Capsule(p, ground, {.057f, 0, .085f}, shape.heel, .02f), .02f);
    heel =
        SmoothMin(heel, Capsule(p, {.053f, .04f, -.01f}, {.055f, .02f, .03f}, .018f, .018f), .02f);
  }
  return heel;
}

}  // namespace

Mesh BuildShoe(const ShoeShape& shape) {
  const Field field = [&](vec3 p) {
    // The heel's capsule is centred on the ground and reaches below it, so the maximum with -p.y
    // cuts the shoe flat there.
    return SmoothMax(SmoothMin(Upper(shape, p), Heel(shape, p), .010f), -p.y, .003f);
  };
  const Bounds bounds{{.005f, -.01f, -.07f}, {.11f, std::max(.14f, shape.shaft + .01f), .15f}};
  Mesh shoe = MeshField(field, bounds, .002f, shape.shaft > 0 ? 520 : 400);
  for (Vertex& vertex : shoe.vertices) {
    // Within 1 mm of the upper's surface the colour stays white; from 8 mm outside it, it has
    // eased to .78.
    vertex.colour = vec3(glm::mix(1.f, .78f, Ease(.001f, .008f, Upper(shape, vertex.position))));
  }
  return shoe;
}

}  // namespace baker
