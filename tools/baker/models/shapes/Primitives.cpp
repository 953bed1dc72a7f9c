/*
 * Makes the mesh of a single primitive from its YAML, turning written millimetres into metres.
 * BuildPrimitive picks the kind and hands over to one builder for each. ReadPath serves tubes here
 * and also the copies that Ornament.cpp strings along a path. Where a shape has sides and steps,
 * `detail` multiplies them.
 */
#include "baker/models/shapes/Primitives.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "baker/models/figure/Body.h"
#include "baker/models/shapes/Shoe.h"

namespace baker {
namespace {

/// Points of two or three numbers, in metres.
std::vector<vec3> ReadPoints(const Yaml& list) {
  std::vector<vec3> points;
  for (const Yaml& item : list.Items()) {
    const vec3 point = item.Items().size() == 2 ? vec3(item.As<vec2>(), 0) : item.As<vec3>();
    points.push_back(point * kMillimetre);
  }
  if (points.size() < 2) list.Refuse("expected at least two points");
  return points;
}

// 0 faces +z, .25 faces +x.
vec3 Compass(float turns) { return {std::sin(turns * 2 * kPi), 0, std::cos(turns * 2 * kPi)}; }

/// Lies on the torso at the given heights of front, sides and back.
Curve RoundTorso(const Yaml& yaml) {
  const vec3 heights = yaml["round"].As<vec3>() * kMillimetre;
  const float gap = yaml["gap"].As<float>() * kMillimetre;
  const float pointed = yaml.Get("pointed", 1.f);
  std::vector<vec3> points;
  constexpr int kPoints = 32;
  for (int i = 0; i < kPoints; ++i) {
    const vec3 out = Compass(static_cast<float>(i) / kPoints);
    // Weighs front or back against the sides: 1 straight ahead, 0 at the side. At 45 degrees it is
    // .5; a `pointed` of 2 makes that .25 in front, which confines the front's height to a
    // narrower stretch.
    const float share = out.z > 0 ? std::pow(out.z, 2 * pointed) : out.z * out.z;
    const vec3 axis(0, glm::mix(heights.y, out.z > 0 ? heights.x : heights.z, share), -.008f);
    points.push_back(axis + out * Reach(body::Torso, axis, out, gap));
  }
  return Spline(points, true);
}

Mesh Ball(const Yaml& yaml, int sides) {
  const vec3 radii = yaml.IsList() ? yaml.As<vec3>() : vec3(yaml.As<float>());
  Mesh ball = Sphere(sides);
  ball.Transform(glm::scale(mat4(1), radii * kMillimetre));
  return ball;
}

Mesh Box(vec3 size) {
  Mesh box;
  const vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  // `down` must not be parallel to `out`, or their cross product would vanish, so top and bottom
  // use z.
  for (const auto& [out, down] : {std::pair{x, -y}, {-x, -y}, {z, -y}, {-z, -y}, {y, z}, {-y, z}}) {
    // For the +z face this is (-.5, .5, .5), its top left, before `size` stretches it.
    const vec3 corner = (out - down - glm::cross(out, down)) / 2.f;
    const vec3 right = glm::cross(out, down), below = down;
    box.Append(
        Grid(1, 1, [&](float u, float v) { return (corner + right * u + below * v) * size; }));
  }
  return box;
}

Mesh Turned(const Yaml& shape, int detail) {
  const std::vector<vec3> points = ReadPoints(shape["lathe"]);
  Mesh mesh =
      Lathe(std::vector<vec2>(points.begin(), points.end()), shape.Get("sides", 24) * detail);
  const vec2 ripple = shape.Get("ripple", vec2(0));
  const vec3 size = mesh.Extent().Size();
  for (Vertex& vertex : mesh.vertices) {
    // 0 on the axis and about 1 at the widest ring, so the ripple grows towards the rim.
    const float rim = glm::length(vec2(vertex.position.x, vertex.position.z)) / (size.x / 2);
    // A ripple of (5, 3) makes five waves of up to 3 mm. Only a whole number of waves meets itself
    // at the seam.
    vertex.position.y +=
        std::cos(vertex.uv.x * 2 * kPi * ripple.x) * ripple.y * kMillimetre * Ease(.6f, 1.1f, rim);
  }
  mesh.SmoothNormals();
  return mesh;
}

/// An outline in the xy plane, clockwise from the front, stuffed towards its middle.
Mesh Cushion(const Yaml& shape, int detail) {
  const std::vector<vec3> corners = ReadPoints(shape["cushion"]);
  const int count = static_cast<int>(corners.size());
  const Curve outline = Spline(corners, true);
  const float depth = shape["depth"].As<float>() * kMillimetre;
  vec3 middle(0);
  for (const vec3 corner : corners) middle += corner / static_cast<float>(count);
  const int rows = shape.Get("steps", 4) * detail;
  Mesh mesh = Grid(shape.Get("sides", count * 3) * detail, rows, [&](float u, float v) {
    // The outline is clockwise, so `u` runs backwards along it; the negative values rely on the
    // curve being closed.
    const vec3 edge = outline(-u);
    // Runs from the front pole through the outline at v = .5 to the back pole, so a flat outline
    // gives a cushion twice `depth` thick.
    return glm::mix(middle, edge, std::sin(v * kPi)) + vec3(0, 0, depth * std::cos(v * kPi));
  });
  if (shape.Has("heart")) {
    const vec3 heart(shape["heart"].As<engine::Color>().ToVec4());
    // The heart's colour sits at both poles and fades to white at the outline.
    for (Vertex& v : mesh.vertices) v.colour = glm::mix(heart, vec3(1), std::sin(v.uv.y * kPi));
  }
  return mesh;
}

Mesh Tube(const Yaml& shape, int detail) {
  const Yaml size = shape["radius"];
  const vec2 radii = (size.IsList() ? size.As<vec2>() : vec2(size.As<float>())) * kMillimetre;
  const Curve path = ReadPath(shape["tube"]);
  const bool circlesY = shape["tube"].Has("ring") || shape["tube"].Has("round");
  const vec3 facing = shape.Get("facing", vec3(0, 0, 1));
  return Sweep(path, shape.Get("sides", 6) * detail, shape.Get("steps", 24) * detail,
               [&](float, vec3 centre) {
                 // A path round the y axis needs a section that turns with it, so that one faces
                 // straight away from the axis.
                 return Section{radii.x, radii.y, circlesY ? centre * vec3(1, 0, 1) : facing};
               });
}

}  // namespace

// A bare list makes an open path; `loop`, `round` and `ring` close on themselves.
Curve ReadPath(const Yaml& path) {
  if (path.IsList()) return Spline(ReadPoints(path));
  path.AllowOnly({"loop", "ring", "round", "gap", "pointed"});
  if (path.Has("loop")) return Spline(ReadPoints(path["loop"]), true);
  if (path.Has("round")) return RoundTorso(path);
  const vec2 radii = path["ring"].As<vec2>() * kMillimetre;
  return [radii](float t) { return Compass(t) * vec3(radii.x, 0, radii.y); };
}

// The first kind found wins. A shape without any gives an empty mesh, as when it only groups
// others or uses a motif.
Mesh BuildPrimitive(const Yaml& shape, int detail) {
  if (shape.Has("ball")) return Ball(shape["ball"], shape.Get("sides", 8) * detail);
  if (shape.Has("box")) return Box(shape["box"].As<vec3>() * kMillimetre);
  if (shape.Has("lathe")) return Turned(shape, detail);
  if (shape.Has("cushion")) return Cushion(shape, detail);
  if (shape.Has("tube")) return Tube(shape, detail);
  if (!shape.Has("shoe")) return {};
  const Yaml shoe = shape["shoe"];
  shoe.AllowOnly({"shaft", "heel", "wedge"});
  return BuildShoe({shoe.Get("shaft", 0.f) * kMillimetre, shoe.Get("heel", 5.f) * kMillimetre,
                    shoe.Get("wedge", false)});
}

}  // namespace baker
